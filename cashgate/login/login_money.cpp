/*
 * Builds the login window, wires its buttons and carries one login from the typed password to the
 * window that follows. The OK button checks the input, chooseServer puts host and port into the
 * login's Paras, and the result of Execute leads to loggedIn or refused. Whether the settings
 * button is hidden decides the mode: hidden means the fixed or [system] server, shown means the
 * list with its host check. That mode has to be set before the window is shown, because showEvent
 * creates the host check and fills the list. Closing passes through done, which releases the login
 * and the check.
 */
#include "cashgate/login/login_money.h"

#include <QCheckBox>
#include <QCursor>
#include <QShowEvent>
#include <tuple>

#include "cashgate/browser/web_browser.h"
#include "cashgate/browser/web_post.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/day_log.h"
#include "cashgate/forms/io_captions.h"
#include "cashgate/forms/placed_controls.h"
#include "cashgate/keyboard/keyboard_glyph.h"
#include "cashgate/keyboard/soft_keyboard.h"
#include "cashgate/login/money_servers.h"
#include "cashgate/login/next_windows.h"
#include "cashgate/settings/config_set.h"
#include "cashgate/settings/proxy_set.h"
#include "controls/bit_btn.h"
#include "controls/combo_box.h"
#include "controls/kx_edit.h"
#include "controls/panel.h"
#include "platform/core/trim.h"
#include "platform/gui/label.h"
#include "platform/gui/open_url.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

constexpr int kWidth = 360;
constexpr int kShortHeight = 200;  // without the server part
constexpr int kTallHeight = 300;
constexpr const char* kPrompt = "系统提示";

// Called from a catch block in a click handler, so an exception of the log itself must not leave
// it.
void logFailure(const std::string& text) {
  try {
    WriteLog("uMoneyLogin ->  btnOkClick -> " + text);
  } catch (const std::exception&) {
    // The day log cannot be written either; the window goes on.
  }
}

}  // namespace

TfrmLoginMoney::TfrmLoginMoney() : TfrmNoneForm(nullptr, true, "frmLoginMoney", "登录资金划转") {
  buildControls();
  FormCreate();
  setClientSize(kWidth, kShortHeight);
  LoadBankSocksParam();
  login_ = std::make_unique<TBankLogin>();
  login_->OwnerWnd = this;
}

TfrmLoginMoney::~TfrmLoginMoney() = default;

void TfrmLoginMoney::buildControls() {
  QWidget* area = PanMore();
  const platform::CanvasFont font = PanMore()->textFont();
  PanStatu()->hide();
  PlacedLabel(area, "lblUserID", "交易商号：", {40, 34, 88, 20});
  txtUser_ = Placed<TKxEdit>(area, "txtUser", {128, 30, 160, 24});
  txtUser_->setReadOnly(true);
  PlacedLabel(area, "lblPassword", "资金密码：", {40, 74, 88, 20});
  txtPass_ = Placed<TKxEdit>(area, "txtPass", {128, 70, 132, 24});
  txtPass_->setMaxLength(10);
  txtPass_->setPasswordChar('*');
  for (TKxEdit* edit : {txtUser_, txtPass_}) {
    edit->setLabelVisible(false);  // the labels are controls of their own
    edit->setTextFont(font);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  auto* btnKey = Placed<TKxBitBtn>(area, "btnKey", {264, 70, 24, 24});
  btnKey->SetGlyph(KeyboardGlyph());
  // A click on this button leaves the focus where it is, in the edit the soft keyboard types into.
  btnKey->setFocusPolicy(Qt::NoFocus);
  TKxButton* btnOk = PlacedButton(area, "btnOk", "登  录", {48, 118, 76, 28});
  TKxButton* btnExit = PlacedButton(area, "btnExit", "返  回", {140, 118, 76, 28});
  btnSet_ = PlacedButton(area, "btnSet", "设  置", {232, 118, 76, 28});
  // Hidden until SetServerListVisible(true). showEvent, btnOkClick and chooseServer read this
  // state as the sign that the server list is in use.
  btnSet_->hide();
  label1_ = PlacedLabel(area, "Label1", "", {20, 162, 320, 24});
  // The panel starts at y = 200, exactly below the short client height, so it is out of sight
  // until the window grows to 300.
  auto* panel1 = Placed<TKxPanel>(area, "Panel1", {0, kShortHeight, kWidth, kTallHeight - kShortHeight});
  panel1->SetBorderSides({sdTop});
  PlacedLabel(panel1, "lblMoneyMidAddress", "资金中间件地址：", {24, 10, 200, 22});
  txtHost_ = Placed<TKxComboBox>(panel1, "txtHost", {24, 34, 200, 24});
  txtHost_->setComboStyle(csDropDownList);
  txtHost_->setTextFont(font);
  txtHost_->boundLabel()->setLabelVisible(false);
  // Matches the checked box below. The toggled handler is connected only at the end, so
  // setChecked(true) does not set this by itself.
  txtHost_->setEnabled(false);
  chkAuto_ = Placed<QCheckBox>(panel1, "ChkAuto", {236, 34, 110, 24});
  chkAuto_->setText("自动选择");
  chkAuto_->setChecked(true);
  TKxButton* btnNetworkSet = PlacedButton(panel1, "btnNetworkSet", "网络配置", {60, 66, 96, 26});
  TKxButton* btnProxySet = PlacedButton(panel1, "btnProxySet", "代理配置", {190, 66, 96, 26});

  connect(txtUser_, &QLineEdit::returnPressed, txtPass_, [this] { txtPass_->setFocus(); });
  connect(txtPass_, &QLineEdit::returnPressed, this, [this] { btnOkClick(); });
  btnOk->OnClick = [this] { btnOkClick(); };
  btnExit->OnClick = [this] { close(); };
  btnSet_->OnClick = [this] { toggleServerPart(); };
  btnKey->OnClick = [this] { showKeyboard(); };
  btnNetworkSet->OnClick = [this] { networkSet(); };
  btnProxySet->OnClick = [] { ShowProxySet(); };
  connect(chkAuto_, &QCheckBox::toggled, this, [this](bool automatic) { txtHost_->setEnabled(!automatic); });
}

void TfrmLoginMoney::SetTraderID(const std::string& traderId) {
  txtUser_->setText(QString::fromStdString(traderId));
}

// chooseServer looks at this only while the settings button is hidden; with the list offered it
// has no effect.
void TfrmLoginMoney::SetFixedServer(const std::string& host, int port) { fixedServer_.emplace(host, port); }

void TfrmLoginMoney::SetServerListVisible(bool visible) { btnSet_->setVisible(visible); }

void TfrmLoginMoney::showEvent(QShowEvent* event) {
  TfrmNoneForm::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored. Without this return they would reload the list and restart the host check.
  if (event->spontaneous()) return;
  if (!btnSet_->isHidden()) {
    if (!hostCheck_) hostCheck_ = std::make_unique<THostRespondCheck>();
    LoadServerList();
  }
  LoadCaptions();
  txtPass_->setFocus();
}

// Fills names and listedSections_ in step, so a list index leads back to its Bank.ini section.
// With section 1 blank and section 2 named, the list has one row and listedSections_ is {2}, so
// row 0 means section 2.
void TfrmLoginMoney::LoadServerList() {
  std::vector<std::string> names;
  listedSections_.clear();
  const std::vector<MoneyServer> servers = ReadMoneyServers();
  for (const MoneyServer& server : servers) {
    if (platform::Trim(server.name).empty()) continue;
    names.push_back(server.name);
    listedSections_.push_back(server.section);
  }
  // A running check is stopped before its hosts change, and also when no named server is left to
  // check.
  hostCheck_->Stop();
  if (!names.empty()) {
    hostCheck_->Clear();
    // Servers with a blank name are checked too, so the automatic choice may pick one that the
    // list does not show.
    for (const MoneyServer& server : servers) hostCheck_->AddHost(server.section, server.ip, server.port);
    hostCheck_->Start(static_cast<uint16_t>(servers.size()), false);
  }
  txtHost_->setItems(names);
}

void TfrmLoginMoney::LoadCaptions() { LoadIOCaptions(findChildren<QWidget*>()); }

void TfrmLoginMoney::btnOkClick() {
  const std::string trader = platform::Trim(txtUser_->text().toStdString());
  const std::string password = platform::Trim(txtPass_->text().toStdString());
  if (trader.empty()) {
    ShowMessageBox("请输入正确的交易商号!", 0, kPrompt);
    txtUser_->setFocus();
    return;
  }
  if (password.empty()) {
    ShowMessageBox("密码不正确,请核实!", 0, kPrompt);
    txtPass_->clear();
    txtPass_->setFocus();
    return;
  }
  // Applies to the automatic choice as well. It also guarantees that listedSections_ is not empty
  // when chooseServer takes its first entry.
  if (!btnSet_->isHidden() && txtHost_->count() == 0) {
    ShowMessageBox("服务器列表为空，请先配置资金中间列表!", 0, kPrompt);
    return;
  }
  try {
    chooseServer();
    login_->Paras.TraderID = trader;
    login_->Paras.Password = password;
    if (login_->Execute()) {
      loggedIn(trader);
    } else {
      refused(trader);
    }
  } catch (const std::exception& error) {
    // Whatever is thrown while choosing, logging in or running the next window ends as a line in
    // the day log and shows no box.
    logFailure(error.what());
  }
}

void TfrmLoginMoney::chooseServer() {
  TBankParas& paras = login_->Paras;
  if (btnSet_->isHidden()) {
    // Without a fixed server the login keeps Bank.ini's [system] server.
    if (fixedServer_) std::tie(paras.Host, paras.Port) = *fixedServer_;
    return;
  }
  if (chkAuto_->isChecked()) {
    // Without a best host Paras keep their values, which on a first attempt are those of the
    // [system] server.
    if (const std::optional<THostInfo> best = hostCheck_->GetBestHost()) {
      paras.Host = best->Host;
      paras.Port = best->Port;
    }
    return;
  }
  // No selection gives -1 and means the first listed server. The section is read from Bank.ini
  // again, so the values are those of the file at the moment of the login.
  const int index = txtHost_->itemIndex();
  const MoneyServer server = ReadMoneyServer(index >= 0 ? listedSections_.at(static_cast<size_t>(index))
                                                        : listedSections_.front());
  paras.Host = server.ip;
  paras.Port = server.port;
}

// The accounts and the password go into shared state before the transfer window runs, since that
// window works from them. The call returns only after it has closed, and only then does
// done(Accepted) end the login.
void TfrmLoginMoney::loggedIn(const std::string& trader) {
  platform::DataSet& banks = bankUnit().BankListData;
  // The accounts of this login only, none when it has none.
  if (login_->Results.active()) {
    banks.copyFrom(login_->Results);
  } else {
    banks.close();
  }
  CurBank().LoginPwd = platform::Trim(txtPass_->text().toStdString());
  hide();
  ShowCashgateWindow(trader);
  done(Accepted);
}

// Code 21030 leads to a web page, 10015 to a signing offer, and other codes just show the message.
// Apart from a failed InitDicInfo, each path ends by clearing the password, also when the trader
// answers no.
void TfrmLoginMoney::refused(const std::string& trader) {
  const std::string code = login_->ReturnCode;
  if (code == "21030") {
    // The message has the form address?data: an answer ending in "/sign?a=1" is split into the
    // address up to "/sign" and the form data "a=1". If nothing comes back from the split, no page
    // is opened.
    if (const std::optional<WebPost> page = SplitWebPost(login_->ReturnMsg, ReadIniString("system", "Post_Code", "UTF8")))
      openWebPage(*page);
  } else if (code == "10015") {
    if (ShowMessageBox(login_->Message + ",要进行签约吗?", platform::MB_YESNO | platform::MB_ICONQUESTION, kPrompt) ==
        platform::IDYES) {
      if (!InitDicInfo()) return;
      ShowTraderSign(trader);
      // Closing runs done, which resets login_, so nothing after this line may use it. The edits
      // still exist and can be cleared.
      close();
    }
  } else {
    ShowMessageBox(login_->Message, 0, kPrompt);
  }
  txtPass_->clear();
  txtPass_->setFocus();
}

void TfrmLoginMoney::openWebPage(const WebPost& page) {
  // The address comes from the server: only a web page is opened.
  if (platform::IsWebAddress(page.url)) {
    PostPage(page.url, page.formData);
    return;
  }
  try {
    WriteLog("uMoneyLogin -> 拒绝打开不是网址的网页地址: " + page.url);
  } catch (const std::exception&) {
    // The trader is still told.
  }
  ShowMessageBox("资金中间件给出的网页地址不是有效的网址,不能打开!", platform::MB_ICONERROR, kPrompt);
}

void TfrmLoginMoney::toggleServerPart() {
  // 220 lies between the two heights: 200 grows to 300, and 300 shrinks back to 200.
  setClientSize(kWidth, height() <= 220 ? kTallHeight : kShortHeight);
}

void TfrmLoginMoney::networkSet() {
  // On false the list and any running check stay as they are.
  if (!ShowConfigSet("MoneyServer")) return;
  repaint();
  LoadServerList();
}

void TfrmLoginMoney::showKeyboard() {
  // The keyboard types into the focused edit, so the password must have the focus before it opens.
  txtPass_->setFocus();
  const QPoint at = QCursor::pos();
  // With the cursor at (700, 400) and the edit 132 wide, the keyboard is asked for at (568, 410).
  // The digits come in random order.
  ShowSoftKeyboard(this, true, at.x() - txtPass_->width(), at.y() + 10);
}

void TfrmLoginMoney::bankLog(const std::string& block, int) {
  if (!platform::Trim(block).empty()) ShowMessageBox(block, 0, kPrompt);
}

// The caption is repainted at once, because no event loop draws it while the two objects are torn
// down. Afterwards login() and hostCheck() return null.
void TfrmLoginMoney::done(int result) {
  label1_->setCaption("正在关闭窗口，请稍候...");
  label1_->repaint();
  hostCheck_.reset();
  login_.reset();
  TfrmNoneForm::done(result);
}

}  // namespace cashgate
