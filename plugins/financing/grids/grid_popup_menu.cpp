/*
 * Builds a context menu from dictionary texts and carries out its clicks through the grid builder.
 * Build parses the entries, removes what an earlier build added and lays out the new items by
 * position. A clicked item passes its object name to ItemClick, which hands the matching action to
 * the builder's RunUserCommand; the column items go to ColumnClick and change the view directly.
 * The tag on items and separators is what lets a later Build tell its own from those others put in
 * the menu.
 */
#include "plugins/financing/grids/grid_popup_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/core/gbk.h"
#include "platform/core/string_list.h"
#include "platform/core/text_to_number.h"
#include "platform/window/dialog_seam.h"
#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/grids/column_builder.h"
#include "plugins/financing/grids/comma_parts.h"
#include "plugins/financing/grids/format_cx_grid.h"

namespace loanwell {
namespace {

constexpr size_t kEntryCount = 9;
constexpr size_t kEntryParts = 6;
const char* const kTag = "Tag";

void tag(QAction* action) { action->setProperty(kTag, kGridMenuTag); }

}  // namespace

std::optional<TGridMenuEntry> ParseGridMenuEntry(const std::string& text) {
  std::vector<std::string> parts = CommaParts(text);
  // Only one trailing empty part is dropped: seven parts with an empty last one still make an
  // entry, six with an empty last one come to five and make none.
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  if (parts.size() < kEntryParts) return std::nullopt;
  // The third and sixth parts count towards the length but are not used.
  return TGridMenuEntry{parts[0], parts[1], platform::StrToBoolDef(parts[3], true),
                        platform::StrToBoolDef(parts[4], true)};
}

TGridPopupMenu::TGridPopupMenu(TFormatCxGridBase& builder) : builder_(builder), menu_(std::make_unique<QMenu>()) {}

TGridPopupMenu::~TGridPopupMenu() = default;

void TGridPopupMenu::Build() {
  platform::StringList texts;
  builder_.Strings().GetDescList("GridMenus", texts);
  // The entries are taken by fixed position up to entries[8] below, so another count must stop
  // here, before the old items are removed.
  if (texts.count() != kEntryCount) return;
  std::vector<std::optional<TGridMenuEntry>> entries;
  for (const std::string& text : texts.lines()) entries.push_back(ParseGridMenuEntry(text));

  // Qt returns the action list by value, so removing actions inside the loop does not disturb it.
  for (QAction* action : menu_->actions()) {
    if (action->property(kTag).toInt() != kGridMenuTag) continue;
    menu_->removeAction(action);
    // A QAction does not own its menu, so the sub-menu is deleted separately; the items created in
    // it are its children and go with it.
    if (QMenu* sub = action->menu()) delete sub;
    delete action;
  }
  separators_ = 0;
  columnsMenu_ = nullptr;
  // Actions still here were added by others; a separator sets them apart from the entries.
  if (!menu_->actions().isEmpty()) AddSeparator();

  AddEntry(*menu_, entries[0], true);
  AddSeparator();
  if (entries[1]) {
    columnsMenu_ = new QMenu(menu_.get());
    // Not clickable: this item only opens the sub-menu of columns. AddEntry cannot return null
    // here, as the entry was tested above.
    QAction* head = AddEntry(*menu_, entries[1], false);
    head->setMenu(columnsMenu_);
    FillColumnsMenu();
  }
  AddEntry(*menu_, entries[2], true);
  if (QAction* autoWidth = AddEntry(*menu_, entries[3], true)) {
    autoWidth->setCheckable(true);
    autoWidth->setChecked(builder_.View() && builder_.View()->Options().autoWidth);
  }
  AddSeparator();
  if (QAction* exports = AddEntry(*menu_, entries[4], true)) {
    auto* sub = new QMenu(menu_.get());
    exports->setMenu(sub);
    // Indexes 5 to 7 are the sixth to eighth entries; without a valid fifth entry to hold them
    // they are left out.
    for (size_t i = 5; i < 8; ++i) AddEntry(*sub, entries[i], true);
  }
  AddSeparator();
  AddEntry(*menu_, entries[8], true);
}

QAction* TGridPopupMenu::AddEntry(QMenu& menu, const std::optional<TGridMenuEntry>& entry, bool clickable) {
  if (!entry) return nullptr;
  QAction* action = menu.addAction(QString::fromStdString(entry->Caption));
  action->setObjectName(QString::fromStdString(entry->Name));
  action->setEnabled(entry->Enabled);
  action->setVisible(entry->Visible);
  tag(action);
  // The name is read from the action at the click, and the menu as context object ends the
  // connection when it is destroyed.
  if (clickable)
    QObject::connect(action, &QAction::triggered, menu_.get(), [this, action] {
      ItemClick(action->objectName().toStdString(), action);
    });
  return action;
}

void TGridPopupMenu::AddSeparator() {
  QAction* line = menu_->addSeparator();
  line->setObjectName(QStringLiteral("Line%1").arg(++separators_));
  // No caption: the style would draw it on the line.
  tag(line);
}

void TGridPopupMenu::FillColumnsMenu() {
  columnsMenu_->clear();
  if (!builder_.View()) return;
  const std::vector<platform::GridColumn>& columns = builder_.View()->Columns();
  for (const platform::ColumnLayout& place : builder_.View()->Layout()) {
    // The layout is in display order, so place.column, not the loop's position, finds the column's
    // tag.
    const int columnTag = columns[static_cast<size_t>(place.column)].tag;
    if (columnTag == kSysHiddenTag || columnTag == kCheckBoxTag || columnTag == kGlyphCheckTag) continue;
    QAction* item = columnsMenu_->addAction(QString::fromStdString(place.caption));
    item->setObjectName(QString::fromStdString(place.fieldName));
    item->setCheckable(true);
    item->setChecked(place.visible);
    QObject::connect(item, &QAction::triggered, menu_.get(), [this, item] { ColumnClick(item); });
  }
}

void TGridPopupMenu::ColumnClick(QAction* item) {
  IGridView* view = builder_.View();
  if (!view) return;
  const std::string field = item->objectName().toStdString();
  const std::vector<platform::GridColumn>& columns = view->Columns();
  // The item holds only the field name, so the column's index is looked up at each click. Qt has
  // already toggled the tick when it emits triggered, so isChecked is the new visibility.
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!platform::sameTextAscii(columns[i].fieldName, field)) continue;
    view->SetColumnVisible(static_cast<int>(i), item->isChecked());
    return;
  }
}

void TGridPopupMenu::ItemClick(const std::string& name, QAction* item) {
  // The built-in action is passed as a callback and runs only if RunUserCommand calls it; a name
  // with no branch does nothing in it.
  builder_.RunUserCommand(name, [this, &name, item] {
    if (platform::sameTextAscii(name, "cm01")) {
      builder_.SaveLayout();
      builder_.MessageBox("表格布局保存成功!", platform::MB_ICONINFORMATION);
    } else if (platform::sameTextAscii(name, "cm03")) {
      builder_.RefreshData();
    } else if (platform::sameTextAscii(name, "cm04")) {
      // A null item counts as unticked and switches automatic widths off.
      builder_.SetColumnAutoWidth(item && item->isChecked());
    } else if (platform::sameTextAscii(name, "cm06")) {
      builder_.ExportExcel();
    } else if (platform::sameTextAscii(name, "cm07")) {
      builder_.ExportHtml();
    } else if (platform::sameTextAscii(name, "cm08")) {
      builder_.ExportText();
    } else if (platform::sameTextAscii(name, "cm09")) {
      builder_.PrintPreview();
    }
  });
}

}  // namespace loanwell
