/*
 * Moves the proxy settings from bankUnit().SocksParam into controls and back. On opening,
 * LoadBankSocksParam runs before showSettings, which reads that record. Apply collects the
 * controls into a copy, has FindProxyFault check it and passes it to ApplyProxySettings only when
 * there is no fault, so a refused Apply changes neither the record nor the file. A host name that
 * the address edit cannot show travels beside the controls in keptHost_.
 */
#include "cashgate/settings/proxy_set.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <limits>

#include "cashgate/controls/ip_edit.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/forms/placed_controls.h"
#include "cashgate/settings/password_keys.h"
#include "cashgate/settings/proxy_settings.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/core/text_to_number.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"

namespace cashgate {
namespace {

constexpr int kWidth = 420, kHeight = 282;

}  // namespace

TfrmProxySet::TfrmProxySet() : TfrmNoneForm(nullptr, true, "frmProxySet", "代理设置") {
  buildControls();
  FormCreate();
  setClientSize(kWidth, kHeight);
  LoadBankSocksParam();
  showSettings();
}

void TfrmProxySet::buildControls() {
  QWidget* area = PanMore();
  const platform::CanvasFont font = PanMore()->textFont();
  PanStatu()->hide();
  chkProxy_ = Placed<QCheckBox>(area, "ChkProxy", {20, 14, 300, 24});
  chkProxy_->setText("通过以下代理服务器访问");
  groupBox_ = Placed<QGroupBox>(area, "GroupBox", {14, 44, kWidth - 28, 180});
  groupBox_->setTitle("代理设置");
  // The proxy switch disables it once its controls exist, so each of them shows it.
  const char* types[] = {"SOCK4", "SOCK4A", "SOCK5", "HTTP 1.1"};
  // The index is also the stored SocksType, so the order of the types must stay: SOCK5 at index 2
  // is saved as 2 and sits at x = 14 + 2 * 92 = 198.
  for (std::size_t i = 0; i < radSock_.size(); ++i) {
    const std::string name = "RadSock" + std::to_string(i + 1);
    radSock_[i] = Placed<QRadioButton>(groupBox_, name.c_str(), {14 + static_cast<int>(i) * 92, 28, 90, 24});
    radSock_[i]->setText(types[i]);
  }
  PlacedLabel(groupBox_, "lblServerIP", "服务器地址：", {12, 70, 96, 20});
  txtServerIP_ = Placed<TIPEdit>(groupBox_, "txtServerIP", {112, 66, 152, 25});
  PlacedLabel(groupBox_, "lblServerPort", "端口：", {272, 70, 48, 20});
  txtServerPort_ = Placed<QSpinBox>(groupBox_, "txtServerPort", {322, 66, 62, 25});
  // Without limits, so it shows the port stored, whatever it is; Apply
  // refuses one that no connection could use.
  txtServerPort_->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  chkID_ = Placed<QCheckBox>(groupBox_, "ChkID", {14, 104, 200, 24});
  chkID_->setText("需要身份验证");
  PlacedLabel(groupBox_, "lblUser", "用户名：", {12, 142, 64, 20});
  txtUser_ = Placed<TKxEdit>(groupBox_, "txtUser", {80, 138, 120, 24});
  PlacedLabel(groupBox_, "lblPass", "密码：", {212, 142, 48, 20});
  txtPass_ = Placed<TKxEdit>(groupBox_, "txtPass", {262, 138, 120, 24});
  txtPass_->setPasswordChar('*');
  txtPass_->setContextMenuPolicy(Qt::NoContextMenu);
  txtPass_->installEventFilter(this);
  // Reaches only labels already placed in the group box, so a label added below this loop would
  // miss the font.
  for (platform::Label* label : groupBox_->findChildren<platform::Label*>()) label->setTextFont(font);
  for (TKxEdit* edit : {txtUser_, txtPass_}) {
    edit->setLabelVisible(false);  // the labels are controls of their own
    edit->setTextFont(font);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  TKxButton* btnOk = PlacedButton(area, "btnOk", "应  用", {110, 238, 80, 28});
  TKxButton* btnExit = PlacedButton(area, "btnExit", "返  回", {230, 238, 80, 28});

  connect(chkProxy_, &QCheckBox::toggled, this, [this] { updateEnabling(); });
  connect(chkID_, &QCheckBox::toggled, this, [this] { updateEnabling(); });
  // A change of the address gives up the kept host name, and the tool tip that showed it goes too.
  txtServerIP_->OnChange = [this] {
    keptHost_.reset();
    txtServerIP_->setToolTip({});
  };
  btnOk->OnClick = [this] { btnOkClick(); };
  btnExit->OnClick = [this] { done(platform::mrCancel); };
}

void TfrmProxySet::showSettings() {
  const rt::TSocksParam& socks = bankUnit().SocksParam;
  chkProxy_->setChecked(socks.UseSocks);
  // A stored type of 4 or more checks no button; btnOkClick then finds none checked and leaves the
  // type as it was.
  if (socks.SocksType < radSock_.size()) radSock_[socks.SocksType]->setChecked(true);
  showHost(socks.SocksHost);
  txtServerPort_->setValue(socks.SocksPort);
  chkID_->setChecked(socks.SocksAuth);
  txtUser_->setText(QString::fromStdString(socks.SocksUsername));
  txtPass_->setText(QString::fromStdString(socks.SocksPassword));
  // Called outright because toggled is not emitted when setChecked leaves a box as it was, as with
  // a proxy that is off.
  updateEnabling();
}

void TfrmProxySet::showHost(const std::string& host) {
  try {
    txtServerIP_->SetIPText(host);
  } catch (const platform::ConvertError&) {
    // A host name: the edit stays blank and the name is kept for Apply.
    txtServerIP_->Clear();
    // Set after Clear(), because a change reported by the edit runs OnChange, which would drop the
    // name again.
    keptHost_ = host;
    txtServerIP_->setToolTip(QString::fromStdString(host));
  }
}

void TfrmProxySet::updateEnabling() {
  // A disabled group box keeps its children disabled whatever their own setting, so the two login
  // fields are usable only with both boxes checked.
  groupBox_->setEnabled(chkProxy_->isChecked());
  txtUser_->setEnabled(chkID_->isChecked());
  txtPass_->setEnabled(chkID_->isChecked());
}

bool TfrmProxySet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtPass_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only keys that type a character; editing and moving keys work as ever.
    const bool typesCharacter = key->key() < Qt::Key_Escape && !key->text().isEmpty();
    // Returning true swallows the key before the edit sees it: a space is dropped, a 7 goes
    // through. Backspace and Enter have key codes above Key_Escape and never get here.
    if (typesCharacter && !ProxyPasswordKey(key->text().front())) return true;
  }
  return TfrmNoneForm::eventFilter(watched, event);
}

void TfrmProxySet::btnOkClick() {
  // Works on a copy, so the shared record stays as it is if the check fails, and a value that no
  // control replaces is carried over.
  rt::TSocksParam socks = bankUnit().SocksParam;
  socks.UseSocks = chkProxy_->isChecked();
  for (std::size_t i = 0; i < radSock_.size(); ++i) {
    if (!radSock_[i]->isChecked()) continue;
    socks.SocksType = static_cast<uint8_t>(i);
    break;
  }
  // A kept name wins over the edit, which is blank while the name is held.
  socks.SocksHost = keptHost_ ? *keptHost_ : txtServerIP_->GetIPText();
  socks.SocksPort = txtServerPort_->value();
  socks.SocksAuth = chkID_->isChecked();
  socks.SocksUsername = txtUser_->text().toStdString();
  socks.SocksPassword = txtPass_->text().toStdString();
  // Nothing is written, and the window stays, until what it shows can be stored as shown.
  if (const ProxyFault fault = FindProxyFault(socks); fault != ProxyFault::None) {
    ShowMessageBox(ProxyFaultText(fault), 0, "系统提示");
    // The control is enabled whenever it is chosen: a port fault needs the proxy on, and the other
    // two need the login on as well. For example, port 70000 is refused here and stays in the
    // field to be corrected.
    QWidget* control = fault == ProxyFault::Port ? static_cast<QWidget*>(txtServerPort_)
                       : fault == ProxyFault::Username ? txtUser_
                                                        : txtPass_;
    control->setFocus();
    return;
  }
  ApplyProxySettings(socks);
  done(platform::mrOk);
}

void ShowProxySet() {
  TfrmProxySet window;
  // The result is not needed, since Apply has already stored the settings by the time the window
  // closes.
  platform::runModal(window);
}

}  // namespace cashgate
