/*
 * Connects a SpeedTest with a grid and three buttons. The buttons start the test, stop it or close
 * the window; the test's two callbacks redraw a row or switch the buttons, which therefore follow
 * the test's state and not the clicks.
 */
#include "cashgate/settings/test_speed.h"

#include "cashgate/forms/placed_controls.h"
#include "cashgate/settings/speed_grid.h"
#include "controls/custom_button.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

constexpr int kWidth = 472, kHeight = 260;

}  // namespace

TfrmTestSpeed::TfrmTestSpeed() : TfrmNoneForm(nullptr, true, "frmTestSpeed", "测速") {
  buildControls();
  FormCreate();
  setClientSize(kWidth, kHeight);
  // Set after buildControls, since both callbacks use the grid and buttons made there.
  test_.OnRowChanged = [this](int row) { showRow(row); };
  test_.OnTestingChanged = [this](bool testing) { showTesting(testing); };
}

TfrmTestSpeed::~TfrmTestSpeed() = default;

void TfrmTestSpeed::buildControls() {
  QWidget* area = PanMore();
  PanStatu()->hide();
  grid_ = Placed<SpeedGrid>(area, "SGrid", {8, 8, kWidth - 16, 200});
  btnStart_ = PlacedButton(area, "btnStart", "测  试", {96, 218, 80, 28});
  btnStop_ = PlacedButton(area, "btnStop", "中  断", {196, 218, 80, 28});
  TKxButton* btnExit = PlacedButton(area, "btnExit", "返  回", {296, 218, 80, 28});
  btnStart_->setDefault(true);
  btnStop_->setEnabled(false);
  btnStart_->OnClick = [this] { btnStartClick(); };
  btnStop_->OnClick = [this] { test_.Stop(); };
  btnExit->OnClick = [this] { done(platform::mrCancel); };
}

void TfrmTestSpeed::LoadServers(const std::string& prefix) {
  test_.LoadServers(prefix);
  grid_->setRowCount(test_.RowCount());
  // Loading calls no OnRowChanged, so each row is shown here, once the grid has room for it.
  for (int row = 0; row < test_.RowCount(); ++row) showRow(row);
  if (test_.RowCount() > 0) grid_->selectRow(0);
}

void TfrmTestSpeed::btnStartClick() {
  try {
    // A bad port throws before a run is reported, so the buttons stay as they were.
    test_.Start();
  } catch (const std::exception& error) {
    // A port in Bank.ini that is no number.
    ShowMessageBox(error.what(), platform::MB_ICONERROR, "系统提示");
  }
}

void TfrmTestSpeed::showRow(int row) { grid_->setRowTexts(row, test_.GetRow(row)); }

void TfrmTestSpeed::showTesting(bool testing) {
  btnStart_->setEnabled(!testing);
  btnStop_->setEnabled(testing);
}

void TfrmTestSpeed::done(int result) {
  // Stops the check directly; SpeedTest::Stop would also rewrite the unfinished rows of the
  // closing window.
  test_.Check().Stop();
  TfrmNoneForm::done(result);
}

}  // namespace cashgate
