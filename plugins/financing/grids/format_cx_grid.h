#pragma once
// The grid builder: every grid of the plug-in takes its columns, look and
// settings from the dictionary file by grid id, and gets a popup menu that
// saves the column layout, shows and hides columns, switches automatic
// widths, refreshes, exports and previews the printout.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/window/window_handle.h"
#include "plugins/financing/grids/columns_data.h"
#include "plugins/financing/grids/grid_params.h"
#include "plugins/financing/grids/grid_styles.h"
#include "plugins/financing/grids/grid_view.h"

namespace loanwell {

class TGridPopupMenu;
class TGridXML;
class TStringXML;

// The grid or its view is missing.
class EGridException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message that carries a builder's log text to its owner window: WParam
// is the address of a std::string, valid while the message is handled.
inline constexpr uint32_t kGridLogMessage = 0x906;

class TFormatCxGridBase {
 public:
  // The resource folder starts as baseFolder + "Resource/", and the eight
  // styles load from it at once (what fails there is logged to owner). Raises
  // ConvertError for a style colour that is no colour. Both dictionaries must
  // outlive the builder.
  TFormatCxGridBase(const TStringXML& strings, TGridXML& grids, const std::string& baseFolder, bool showMenu,
                    platform::WindowHandle owner = 0);
  // Without dictionaries: the builder reads its own from "DictData.dat" in
  // baseFolder (the host program's folder), with the plug-in's word
  // replacement. Raises EDictionaryError when that file is missing or damaged.
  TFormatCxGridBase(const std::string& baseFolder, bool showMenu, platform::WindowHandle owner = 0);
  virtual ~TFormatCxGridBase();
  TFormatCxGridBase(const TFormatCxGridBase&) = delete;
  TFormatCxGridBase& operator=(const TFormatCxGridBase&) = delete;

  std::string GridID;
  std::string BaseFolder;
  std::string ResourceFolder;  // ColKind 4 glyphs are looked up here
  std::string LayoutFile;      // where a saved layout goes; blank: the dictionary's own file
  platform::WindowHandle OwnerHandle = 0;  // hears the log texts (kGridLogMessage)
  std::string Title;                       // heads the printout
  // The menu's "refresh": whoever fills the grid fills it again.
  std::function<void()> OnRefreshData;

  // Ignored when grid is null.
  void BindGrid(QWidget* grid);
  void SetView(IGridView* view) { view_ = view; }
  // Both, then Build.
  void Bind(QWidget* grid, IGridView* view);
  // The parameters, the grid's options and styles, its columns; then, when
  // there are columns and the builder has a menu, the menu is built and put
  // on the grid. Raises EGridException without a grid or a view, ConvertError
  // for a colour of the dictionary that is no colour.
  virtual void Build();
  // True when the last Build found columns for the grid id.
  bool Built() const { return built_; }

  virtual void RefreshData();
  // The rows in the print preview, headed by Title.
  void PrintPreview();
  // The columns as the user left them go into the grid's item of the
  // dictionary, and the whole dictionary to LayoutFile.
  void SaveLayout();
  // A save dialog for the three formats, or for one; cancelling writes
  // nothing. A written file is reported "[name]文件导出成功!".
  void ExportData();
  void ExportExcel();
  void ExportHtml();
  void ExportText();
  void SetColumnAutoWidth(bool value);
  // Runs what the user asked for by name (a menu item, a button). Its failure
  // reaches no caller: it is logged ("uXMLGrid -> name -> reason") and shown
  // in an error box; a silent end says nothing more.
  void RunUserCommand(const std::string& name, const std::function<void()>& command);
  // To the owner window, when there is one.
  void SendLog(const std::string& text) const;
  // The plain message box titled with the host application's title; its answer.
  int32_t MessageBox(const std::string& text, int32_t flags) const;

  QWidget* Grid() const { return grid_; }
  IGridView* View() const { return view_; }
  const TStringXML& Strings() const { return *strings_; }
  const TColumnsData& Columns() const { return columns_; }
  const TGridPrivateParams& PrivateParams() const { return privateParams_; }
  const platform::GridStyles& Styles() const { return styles_.Styles(); }
  const TGridContentStyles& ContentStyles() const { return contentStyles_; }
  // None when the builder was made without a menu.
  TGridPopupMenu* PopupMenu() const { return menu_.get(); }

 protected:
  void CheckGrid() const;
  void SetBuilt(bool built) { built_ = built; }

 private:
  struct TOwnDictionaries;

  TFormatCxGridBase(std::unique_ptr<TOwnDictionaries> own, const TStringXML* strings, TGridXML* grids,
                    const std::string& baseFolder, bool showMenu, platform::WindowHandle owner);
  void LoadParams();
  void ApplyGridParams();
  void BuildColumns();
  // Asks for a file with the filter; writes with the format the answer's filter picks.
  void Export(const char* filter, int onlyFormat);

  std::unique_ptr<TOwnDictionaries> ownDictionaries_;  // only when none were given
  const TStringXML* strings_;
  TGridXML* grids_;
  QPointer<QWidget> grid_;
  IGridView* view_ = nullptr;
  TGridParams params_;
  TGridPrivateParams privateParams_;
  TGridStyles styles_;
  TGridContentStyles contentStyles_;
  TColumnsData columns_;
  std::unique_ptr<TGridPopupMenu> menu_;
  bool built_ = false;
};

}  // namespace loanwell
