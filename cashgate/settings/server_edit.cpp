/*
 * Edits one server as a row of a DataSet that belongs to the caller. SetServer has to run before
 * the window is used, because it supplies the rows and the mode that btnOkClick works with.
 * Applying changes only the DataSet; storing the list is left to the caller. In add mode the
 * window can stay open and append one row after another.
 */
#include "cashgate/settings/server_edit.h"

#include <QCheckBox>

#include "cashgate/forms/placed_controls.h"
#include "cashgate/settings/server_rows.h"
#include "controls/custom_button.h"
#include "controls/numeric_edit.h"
#include "platform/core/trim.h"
#include "platform/gui/label.h"

namespace cashgate {
namespace {

constexpr int kWidth = 360, kHeight = 214;

}  // namespace

TfrmConfig::TfrmConfig() : TfrmNoneForm(nullptr, true, "frmConfig", "系统设置") {
  buildControls();
  FormCreate();
  setClientSize(kWidth, kHeight);
}

void TfrmConfig::buildControls() {
  QWidget* area = PanMore();
  const platform::CanvasFont font = PanMore()->textFont();
  PanStatu()->hide();
  PlacedLabel(area, "lblServerName", "服务器名称：", {20, 24, 100, 20});
  txtServerName_ = Placed<TKxEdit>(area, "txtServerName", {120, 20, 210, 24});
  PlacedLabel(area, "lblServerIP", "服务器地址：", {20, 62, 100, 20});
  txtServerIP_ = Placed<TKxEdit>(area, "txtServerIP", {120, 58, 210, 24});
  platform::Label* note = PlacedLabel(area, "lblNote", "IP地址或域名", {122, 84, 200, 16});
  note->setTextFont({font.name, 9, platform::clGrayText});
  PlacedLabel(area, "lblPort", "端  口：", {20, 112, 100, 20});
  txtPort_ = Placed<TKxNumericEdit>(area, "txtPort", {120, 108, 100, 24});
  // A blank port is accepted: btnOkClick insists only on a name and stores the port text as it
  // stands.
  txtPort_->setAllowBlank(true);
  txtPort_->setMaxLength(10);
  txtPort_->setText("");
  chkNext_ = Placed<QCheckBox>(area, "chkNext", {120, 140, 150, 22});
  chkNext_->setText("添加下一个");
  // The list type is spelled out because the edits have different classes, from which the loop
  // could not deduce a common pointer type.
  for (TKxCustomEdit* edit : std::initializer_list<TKxCustomEdit*>{txtServerName_, txtServerIP_, txtPort_}) {
    edit->setLabelVisible(false);  // the labels are controls of their own
    edit->setTextFont(font);
  }
  // Enter moves from the name to the address to the port, and applies there.
  txtServerName_->setTabOnEnter(true);
  txtServerIP_->setTabOnEnter(true);
  TKxButton* btnOk = PlacedButton(area, "btnOk", "应  用", {80, 172, 80, 28});
  TKxButton* btnExit = PlacedButton(area, "btnExit", "返  回", {200, 172, 80, 28});
  connect(txtPort_, &QLineEdit::returnPressed, this, [this] { btnOkClick(); });
  btnOk->OnClick = [this] { btnOkClick(); };
  btnExit->OnClick = [this] { done(platform::mrCancel); };
}

// Keeps only the pointer, so the rows must outlive the window's use. In modify mode the fields are
// filled from the current row, which must still be current when the user applies.
void TfrmConfig::SetServer(platform::DataSet* rows, int mode) {
  rows_ = rows;
  mode_ = mode;
  chkNext_->setVisible(mode == mdAdd);
  if (mode != mdModify || !rows || rows->isEmpty()) return;
  txtServerName_->setText(QString::fromStdString(rows->text(kServerNameField)));
  txtServerIP_->setText(QString::fromStdString(rows->text(kServerIPField)));
  txtPort_->setText(QString::fromStdString(rows->text(kServerPortField)));
}

void TfrmConfig::btnOkClick() {
  // A name of blanks alone trims to nothing and is refused before the rows are touched.
  const std::string name = platform::Trim(txtServerName_->text().toStdString());
  if (name.empty()) {
    ShowMessageBox("服务器名称不能为空!", 0, "系统提示");
    txtServerName_->setFocus();
    return;
  }
  try {
    // Modify opens the current row for editing; every other mode appends a new one. The values
    // become part of the rows with post().
    if (mode_ == mdModify) {
      rows_->edit();
    } else {
      rows_->append();
    }
    rows_->setText(kServerNameField, name);
    rows_->setText(kServerIPField, platform::Trim(txtServerIP_->text().toStdString()));
    rows_->setText(kServerPortField, txtPort_->text().toStdString());
    rows_->post();
  } catch (const std::exception&) {
    // A row that cannot be written is left out; the window stays usable.
    if (rows_->active() && rows_->state() != platform::DataSet::State::Browse) rows_->cancel();
  }
  txtServerName_->clear();
  txtServerIP_->clear();
  txtPort_->clear();
  // The box stays checked, so each further Apply appends another row until the user unchecks it or
  // leaves with the exit button.
  if (mode_ == mdAdd && chkNext_->isChecked()) {
    txtServerName_->setFocus();
    return;
  }
  done(platform::mrOk);
}

}  // namespace cashgate
