/*
 * Builds the settings dialog, fills it from the host's configuration and stores it back on Save.
 * The constructor only creates and wires the controls; InitForm copies the configuration into
 * them, and Save checks the time, updates the configuration in memory and then has the host write
 * it out. The hidden mode buttons take part in this round trip too. ShowParamsDialog ties it
 * together for callers by finding the host and running the dialog modally.
 */
#include "shell/settings/params_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "controls/bit_btn.h"
#include "controls/numeric_edit.h"
#include "controls/panel.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/next_window_over.h"
#include "platform/window/dialog_seam.h"
#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"
#include "shell/core/shell_host.h"

namespace shell {

namespace {

const platform::CanvasFont kFont{"宋体", 9, platform::clWindowText, 0};

platform::Label* redLabel(QWidget* parent, int left, int top, int width, const char* caption) {
  auto* label = new platform::Label(parent);
  label->setGeometry(left, top, width, 14);
  label->setTransparent(true);
  label->setTextFont({kFont.name, kFont.size, platform::clRed, 0});
  label->setCaption(caption);
  return label;
}

template <class T>
T* qtControl(QWidget* parent, int left, int top, const char* caption) {
  // The parent owns the control, so the raw pointers kept by the dialog are never deleted by hand.
  auto* control = new T(QString::fromUtf8(caption), parent);
  control->setFont(kFont.toQFont());
  // Sized after the font is set, so that the text fits in that font.
  control->adjustSize();
  control->move(left, top);
  return control;
}

TKxBitBtn* bottomButton(QWidget* parent, int left, const char* caption) {
  auto* button = new TKxBitBtn(parent);
  button->setGeometry(left, 9, 75, 25);
  button->setCaption(caption);
  return button;
}

}  // namespace

TfrmParams::TfrmParams(TModuleService& host) : host_(host) {
  setWindowTitle(QStringLiteral("系统参数"));
  resize(kWidth, kHeight);
  setBorderIcons(biSystemMenu);
  setTextFont(kFont);
  // The dialog keeps its own look: the skin pass leaves the client area alone.
  clientPanel()->setTag(99);

  bottomBar_ = new TKxPanel(clientPanel());
  bottomBar_->setFlated(true);
  bottomBar_->setColor(0xF0F0F0);
  bottomBar_->setBorderColor(0xD0D0D0);
  bottomBar_->SetBorderSides(TSides{sdTop});
  bottomBar_->resize(kWidth, 41);
  bottomBar_->setAlign(platform::TAlign::alBottom);
  bt_Save = bottomButton(bottomBar_, 135, "保存 (&S)");
  bt_Save->setDefault(true);
  bt_Save->OnClick = [this] { Save(); };
  bt_Exit = bottomButton(bottomBar_, 239, "退出 (&X)");
  // Closes without going through Save, so whatever was edited stays in the controls and is dropped
  // with them.
  bt_Exit->OnClick = [this] { close(); };

  chkAutoLock = qtControl<QCheckBox>(clientPanel(), 19, 25, "启用自动锁屏 ");
  Label2 = redLabel(clientPanel(), 144, 26, 220, "(自动屏锁在独立行情模式下不生效)");
  edtTime = new TKxNumericEdit(clientPanel());
  edtTime->setGeometry(117, 56, 59, edtTime->height());
  edtTime->setCaption("自动锁屏时间");
  edtTime->SetDisplayFormat("0");
  edtTime->SetMin(kMinLockMinutes);
  edtTime->SetMax(kMaxLockMinutes);
  edtTime->setCheckRange(true);
  // This handler only shows the message and leaves its arguments alone; the corrected value is put
  // into the edit by Save.
  edtTime->OnRangeError = [this](double, double, bool&) {
    const platform::NextWindowOver over(*this);
    platform::dialogSeam().showMessage(platform::DialogKind::Warning,
                                       "自动锁屏时间须在<RED>" + std::to_string(kMinLockMinutes) + "</C>到<RED>" +
                                           std::to_string(kMaxLockMinutes) + "</C>分钟之间!",
                                       0);
  };
  lbl1 = redLabel(clientPanel(), 182, 60, 40, "(分钟)");
  // The time can be edited only while the lock is on. The signal comes only when the box changes,
  // so InitForm has to set the first state itself.
  QObject::connect(chkAutoLock, &QCheckBox::toggled, edtTime, &QWidget::setEnabled);

  // The mode is chosen at the login; the group is kept out of sight.
  RzGroupBox1 = new QGroupBox(QStringLiteral("运行模式"), clientPanel());
  RzGroupBox1->setFont(kFont.toQFont());
  // At x = 392 the group lies beyond the dialog's width of 372, besides being hidden below.
  RzGroupBox1->setGeometry(kWidth + 20, 0, 330, 70);
  qtControl<QLabel>(RzGroupBox1, 240, 0, "(下次登录时生效)");
  rdbMode1 = qtControl<QRadioButton>(RzGroupBox1, 16, 24, "正常模式");
  rdbMode2 = qtControl<QRadioButton>(RzGroupBox1, 112, 24, "独立下单模式");
  rdbMode3 = qtControl<QRadioButton>(RzGroupBox1, 224, 24, "独立行情模式");
  RzGroupBox1->hide();
}

void TfrmParams::InitForm() {
  Tfrm_ModuleFormBase::InitForm();
  const rt::TSystemConfig& config = *host_.GetSystemConfig();
  // Normal mode is the case where neither flag is set. Radio buttons under one parent exclude each
  // other, so if both flags were set, rdbMode3, checked last, would win.
  rdbMode1->setChecked(!config.SingleModeFlag && !config.SingleMarketFlag);
  rdbMode2->setChecked(config.SingleModeFlag);
  rdbMode3->setChecked(config.SingleMarketFlag);
  chkAutoLock->setChecked(config.AutoLockScreenFlag);
  edtTime->SetValue(config.LockScreenTime);
  // Needed when the configuration has the lock off: the box starts unchecked, so setChecked(false)
  // emits no signal and the edit would stay enabled.
  edtTime->setEnabled(chkAutoLock->isChecked());
}

void TfrmParams::Save() {
  // A time out of range is corrected in the edit with its message, and the
  // user confirms the corrected time with a second Save.
  if (chkAutoLock->isChecked()) {
    const double entered = edtTime->GetValue();
    bool cancelled = false;
    // If 2000 is entered and 1440 comes back, the edit takes 1440 and the return leaves the
    // configuration untouched. The next Save compares 1440 with 1440 and goes on.
    if (const double allowed = edtTime->CheckValueRange(cancelled, entered); allowed != entered) {
      edtTime->SetValue(allowed);
      edtTime->setFocus();
      return;
    }
  }
  rt::TSystemConfig& config = *host_.GetSystemConfig();
  // The mode flags are read back from the hidden buttons, which hold what InitForm put there, so
  // that group must stay filled even though nobody sees it.
  config.SingleModeFlag = rdbMode2->isChecked();
  config.SingleMarketFlag = rdbMode3->isChecked();
  config.AutoLockScreenFlag = chkAutoLock->isChecked();
  config.LockScreenTime = edtTime->GetIntValue();
  const bool boundsWritten = host_.SaveWindowBounds();
  // Called as its own statement rather than inside the && below, so the lock settings are written
  // even when the bounds could not be.
  const bool lockWritten = host_.SaveLockSettings();
  const platform::NextWindowOver over(*this);
  if (boundsWritten && lockWritten) {
    platform::dialogSeam().showMessage(platform::DialogKind::Info, "<RED>参数保存成功</C>!", 0);
  } else {
    platform::dialogSeam().showMessage(platform::DialogKind::Warning,
                                       "参数已生效,但<RED>未能写入Config.ini</C>,下次启动时不再有效!", 0);
  }
  // Reached after a failed write as well, because the new values already apply to the running
  // program.
  setModalResult(platform::mrOk);
}

int32_t ShowParamsDialog() {
  TModuleService* host = ShellModuleService();
  // The host is looked up at each call, and without one no dialog is created.
  if (!host) return 0;
  auto dialog = Tfrm_ModuleFormBase::Create<TfrmParams>(*host);
  return platform::runModal(*dialog);
}

}  // namespace shell
