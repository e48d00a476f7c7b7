#pragma once
// A built grid's right-click menu from the dictionary item "GridMenus": nine
// entries "caption,name,,enabled,visible,image index" (entries 2 and 5 head
// sub-menus: the grid's columns, and entries 6 to 8). Items are dispatched by
// name: cm01 saves the layout, cm03 refreshes, cm04 switches automatic widths,
// cm06 to cm08 export to Excel, HTML and text, cm09 previews the printout.
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;

namespace loanwell {

class TFormatCxGridBase;

// Every item and separator the menu adds carries this tag.
inline constexpr int kGridMenuTag = 100;

struct TGridMenuEntry {
  std::string Caption;
  std::string Name;
  bool Enabled = true;
  bool Visible = true;
};
// An entry needs six parts (a trailing empty part does not count); none for fewer.
std::optional<TGridMenuEntry> ParseGridMenuEntry(const std::string& text);

class TGridPopupMenu {
 public:
  explicit TGridPopupMenu(TFormatCxGridBase& builder);
  ~TGridPopupMenu();

  QMenu* PopupMenu() const { return menu_.get(); }
  // None until a build found its entry.
  QMenu* ColumnsMenu() const { return columnsMenu_; }
  // Rebuilds the items; unless "GridMenus" has exactly nine entries the menu stays as it is.
  void Build();
  // What a click on the item of that name does (name compared ignoring case).
  void ItemClick(const std::string& name, QAction* item);

 private:
  QAction* AddEntry(QMenu& menu, const std::optional<TGridMenuEntry>& entry, bool clickable);
  void AddSeparator();
  void FillColumnsMenu();
  void ColumnClick(QAction* item);

  TFormatCxGridBase& builder_;
  std::unique_ptr<QMenu> menu_;
  QPointer<QMenu> columnsMenu_;
  int separators_ = 0;
};

}  // namespace loanwell
