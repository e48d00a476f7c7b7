/*
 * Shows one server list of Bank.ini in a grid and opens the windows that edit and test it. The
 * grid, the server window and the save step all work on the one DataSet reached through Rows().
 * Rows are loaded once, at the first show, after the grid layout has been set. Each save raises
 * saved_, which done() turns into an OK answer for the caller.
 */
#include "cashgate/settings/config_set.h"

#include <QShowEvent>

#include "cashgate/forms/placed_controls.h"
#include "cashgate/grid/format_db_grid.h"
#include "cashgate/grid/grid_error_log.h"
#include "cashgate/settings/server_edit.h"
#include "cashgate/settings/server_grid_layout.h"
#include "cashgate/settings/server_rows.h"
#include "cashgate/settings/test_speed.h"
#include "controls/custom_button.h"
#include "platform/gui/modal_run.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

constexpr int kWidth = 420, kHeight = 270;

}  // namespace

TfrmConfigSet::TfrmConfigSet(const std::string& prefix)
    : TfrmNoneForm(nullptr, true, "frmConfigSet", "系统配置"), prefix_(prefix) {
  buildControls();
  FormCreate();
  setClientSize(kWidth, kHeight);
}

TfrmConfigSet::~TfrmConfigSet() = default;

platform::DataSet& TfrmConfigSet::Rows() const { return *formatter_->ClientDataSet(); }

void TfrmConfigSet::buildControls() {
  QWidget* area = PanMore();
  PanStatu()->hide();
  formatter_ = std::make_unique<TFormatDBGrid>();
  grid_ = Placed<platform::DataGrid>(area, "DBGrid4", {8, 8, kWidth - 16, 206});
  const int y = 226, w = 62, step = 68;
  TKxButton* btnAdd = PlacedButton(area, "btnAdd", "添 加", {9, y, w, 28});
  TKxButton* btnModi = PlacedButton(area, "btnModi", "修 改", {9 + step, y, w, 28});
  TKxButton* btnDel = PlacedButton(area, "btnDel", "删 除", {9 + 2 * step, y, w, 28});
  TKxButton* btnCheck = PlacedButton(area, "btnCheck", "测 速", {9 + 3 * step, y, w, 28});
  TKxButton* btnOk = PlacedButton(area, "btnOk", "应 用", {9 + 4 * step, y, w, 28});
  TKxButton* btnExit = PlacedButton(area, "btnExit", "返 回", {9 + 5 * step, y, w, 28});
  btnOk->setDefault(true);

  btnAdd->OnClick = [this] { btnAddClick(); };
  btnModi->OnClick = [this] { btnModiClick(); };
  btnDel->OnClick = [this] { btnDelClick(); };
  btnCheck->OnClick = [this] { btnCheckClick(); };
  btnOk->OnClick = [this] {
    SaveServerRows();
    done(platform::mrOk);
  };
  btnExit->OnClick = [this] {
    SaveServerRows();
    done(platform::mrCancel);
  };
  connect(grid_, &platform::DataGrid::cellDoubleClicked, this, [this] { btnModiClick(); });
}

void TfrmConfigSet::showEvent(QShowEvent* event) {
  TfrmNoneForm::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // Without this test they, and later shows, would format the grid and load the list again.
  if (event->spontaneous() || formatted_) return;
  formatted_ = true;
  // The layout comes first because the rows are loaded into the fields it defines.
  formatGrid();
  LoadServerRows();
}

void TfrmConfigSet::formatGrid() {
  EnsureServerGridLayout();
  formatter_->SetDBGrid(grid_);
  formatter_->SetNodeHead("Set");
  formatter_->SpaceColFlag = false;
  formatter_->GridParam().FooterCountFlag = false;
  std::string error;
  formatter_->FormatDBGrid(false, error, true);
  // Read back from the grid after formatting, so that only columnResize changes.
  platform::GridOptions options = grid_->options();
  options.columnResize = false;
  grid_->setOptions(options);
}

void TfrmConfigSet::LoadServerRows() {
  try {
    // The qualifier is needed: the bare name would find this method, which takes no arguments.
    cashgate::LoadServerRows(prefix_, Rows());
  } catch (const std::exception& error) {
    // A layout of fewer than four fields: the grid stays empty.
    WriteErrorLog(std::string("LoadServerRows -> ") + error.what());
  }
}

void TfrmConfigSet::SaveServerRows() {
  try {
    cashgate::SaveServerRows(prefix_, Rows());
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("SaveServerRows -> ") + error.what());
  }
  saved_ = true;
}

bool TfrmConfigSet::editServer(int mode) {
  TfrmConfig editor;
  // The editor writes straight into these rows; its result only tells whether a save is due.
  editor.SetServer(&Rows(), mode);
  return platform::runModal(editor) == platform::mrOk;
}

void TfrmConfigSet::btnAddClick() {
  if (editServer(TfrmConfig::mdAdd)) SaveServerRows();
}

void TfrmConfigSet::btnModiClick() {
  if (Rows().isEmpty()) return;
  if (editServer(TfrmConfig::mdModify)) SaveServerRows();
}

void TfrmConfigSet::btnDelClick() {
  if (Rows().isEmpty()) return;
  if (ShowMessageBox("确定要删除吗?", platform::MB_YESNO | platform::MB_ICONQUESTION, "系统提示") != platform::IDYES) return;
  Rows().deleteRecord();
  SaveServerRows();
}

void TfrmConfigSet::btnCheckClick() {
  // The speed window is given the prefix, not the rows, so the list has to be stored before it
  // loads.
  SaveServerRows();
  TfrmTestSpeed speed;
  speed.LoadServers(prefix_);
  platform::runModal(speed);
}

// After a deletion, for instance, saved_ is true and closing with mrCancel still ends as mrOk;
// with no save the given result passes through.
void TfrmConfigSet::done(int result) { TfrmNoneForm::done(saved_ ? platform::mrOk : result); }

bool ShowConfigSet(const std::string& prefix) {
  TfrmConfigSet window(prefix);
  return platform::runModal(window) == platform::mrOk;
}

}  // namespace cashgate
