/*
 * Drives a grid view from the dictionary: Build checks the bindings, loads the parameters and
 * column records for GridID, pushes options and styles to the view, then the columns and their
 * sorting, and finally attaches the menu. GridID, the grid and the view must therefore be set
 * before Build. SaveLayout goes the other way, from the view's layout into the dictionary. Errors
 * are thrown to the caller except through RunUserCommand, which logs and shows them.
 */
#include "plugins/financing/grids/format_cx_grid.h"

#include <QGuiApplication>

#include "platform/window/dialog_seam.h"
#include "plugins/financing/core/grid_xml.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/silent_abort.h"
#include "plugins/financing/grids/column_builder.h"
#include "plugins/financing/grids/grid_popup_menu.h"

namespace loanwell {

// Keeps both dictionaries, read from the same file, alive as long as the builder that made them;
// strings_ and grids_ then point in here.
struct TFormatCxGridBase::TOwnDictionaries {
  explicit TOwnDictionaries(const std::string& file)
      : strings(file, replace), grids(file, replace) {}
  static std::string replace(const std::string& text) { return GetWordReplace().Replace(text); }

  TStringXML strings;
  TGridXML grids;
};

TFormatCxGridBase::TFormatCxGridBase(const TStringXML& strings, TGridXML& grids, const std::string& baseFolder,
                                     bool showMenu, platform::WindowHandle owner)
    : TFormatCxGridBase(nullptr, &strings, &grids, baseFolder, showMenu, owner) {}

TFormatCxGridBase::TFormatCxGridBase(const std::string& baseFolder, bool showMenu, platform::WindowHandle owner)
    : TFormatCxGridBase(std::make_unique<TOwnDictionaries>(baseFolder + "DictData.dat"), nullptr, nullptr, baseFolder,
                        showMenu, owner) {}

// Members are initialised in the order they are declared, and this relies on it: strings_ needs
// ownDictionaries_, while styles_ needs strings_ and ResourceFolder, and its log callback reads
// OwnerHandle. The folder names are joined without a separator, so baseFolder must end in one:
// "/app/" gives "/app/Resource/".
TFormatCxGridBase::TFormatCxGridBase(std::unique_ptr<TOwnDictionaries> own, const TStringXML* strings,
                                     TGridXML* grids, const std::string& baseFolder, bool showMenu,
                                     platform::WindowHandle owner)
    : BaseFolder(baseFolder),
      ResourceFolder(baseFolder + "Resource/"),
      OwnerHandle(owner),
      ownDictionaries_(std::move(own)),
      strings_(ownDictionaries_ ? &ownDictionaries_->strings : strings),
      grids_(ownDictionaries_ ? &ownDictionaries_->grids : grids),
      styles_(*strings_, ResourceFolder, [this](const std::string& text) { SendLog(text); }) {
  if (showMenu) menu_ = std::make_unique<TGridPopupMenu>(*this);
}

TFormatCxGridBase::~TFormatCxGridBase() = default;

void TFormatCxGridBase::BindGrid(QWidget* grid) {
  if (grid) grid_ = grid;
}

void TFormatCxGridBase::Bind(QWidget* grid, IGridView* view) {
  BindGrid(grid);
  view_ = view;
  Build();
}

// ESilentAbort is caught first, so it ends the command without a log entry or a box.
void TFormatCxGridBase::RunUserCommand(const std::string& name, const std::function<void()>& command) {
  try {
    command();
  } catch (const ESilentAbort&) {
  } catch (const std::exception& error) {
    SendLog("uXMLGrid -> " + name + " -> " + error.what());
    MessageBox(error.what(), platform::MB_ICONERROR);
  }
}

void TFormatCxGridBase::CheckGrid() const {
  if (!grid_) throw EGridException("cxGrid 不能为NIL");
  if (!view_) throw EGridException("cxDBTableView 不能为NIL");
}

void TFormatCxGridBase::Build() {
  CheckGrid();
  // Cleared before anything can throw, so a failed rebuild does not leave Built() true from an
  // earlier one.
  built_ = false;
  LoadParams();
  ApplyGridParams();
  BuildColumns();
  // A grid id without columns gets no menu from this call, though its options and styles have been
  // applied.
  if (built_ && menu_) {
    menu_->Build();
    view_->SetPopupMenu(menu_->PopupMenu());
  }
}

void TFormatCxGridBase::LoadParams() {
  params_.Load(*strings_);
  privateParams_.Load(*strings_, GridID);
  columns_.Load(*grids_, GridID);
}

void TFormatCxGridBase::ApplyGridParams() {
  view_->SetOptions(GridOptionsOf(params_, privateParams_));
  view_->SetStyles(styles_.Styles());
}

// Columns and sorting are gathered in full before the view gets them, so a record that throws, for
// instance on a bad colour, leaves the view's columns as they were. The update is closed on both
// paths, and built_ is set only on success.
void TFormatCxGridBase::BuildColumns() {
  view_->BeginUpdate();
  try {
    TColumnSources sources{*strings_, contentStyles_, ResourceFolder, [this](const std::string& text) { SendLog(text); }};
    std::vector<platform::GridColumn> columns;
    std::vector<platform::ColumnSort> sort;
    for (int32_t i = 0; i < columns_.Count(); ++i) {
      const TGridColumnItem& record = *columns_.Get(i);
      columns.push_back(BuildColumn(record, sources));
      // The sort entry refers to its column by position, which works because each record adds
      // exactly one column, hidden ones included.
      if (const auto descending = SortDescending(record.ColIndex)) sort.push_back({i, *descending});
    }
    view_->SetColumns(std::move(columns));
    view_->SetSort(std::move(sort));
  } catch (...) {
    view_->EndUpdate();
    throw;
  }
  view_->EndUpdate();
  built_ = columns_.Count() > 0;
}

void TFormatCxGridBase::RefreshData() {
  if (OnRefreshData) OnRefreshData();
}

void TFormatCxGridBase::PrintPreview() {
  CheckGrid();
  view_->PrintPreview(Title);
}

void TFormatCxGridBase::SaveLayout() {
  CheckGrid();
  columns_.Save(view_->Layout(), *grids_, LayoutFile);
}

void TFormatCxGridBase::SetColumnAutoWidth(bool value) {
  privateParams_.ColumnsAutoWidth = value;
  if (!view_) return;
  // Starts from the view's current options so that only the automatic width changes. Without a
  // view the value is just kept in the private parameters.
  platform::GridOptions options = view_->Options();
  options.autoWidth = value;
  view_->SetOptions(options);
}

void TFormatCxGridBase::SendLog(const std::string& text) const {
  if (!OwnerHandle) return;
  std::string message = text;
  // The message carries the address of a local string, so it has to be sent and handled before
  // this returns. Posting it instead would leave the owner with a dangling pointer.
  platform::sendMessage(OwnerHandle, kGridLogMessage, reinterpret_cast<platform::WParam>(&message), 0);
}

int32_t TFormatCxGridBase::MessageBox(const std::string& text, int32_t flags) const {
  return platform::dialogSeam().messageBox(text, QGuiApplication::applicationDisplayName().toStdString(), flags);
}

}  // namespace loanwell
