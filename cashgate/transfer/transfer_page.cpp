/*
 * Builds the page for moving money and runs its direct, web and card-union routes. Setup comes
 * first, because it fills the lists from which later calls select. ShowFor, BankPicked and
 * DirectionChanged all end in applyState, which hands the bank type, permissions and direction to
 * TransferPageRules and puts the answer on the controls. Each of the three transfer buttons calls
 * Verify before it reads the amount. The direct route then checks the inputs, confirms and sends;
 * the other two obtain an address through GetWebUrl and open it through the functions in web.
 */
#include "cashgate/transfer/transfer_page.h"

#include "cashgate/browser/web_browser.h"
#include "cashgate/browser/web_post.h"
#include "cashgate/controls/money_panel.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/day_log.h"
#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/confirmation_text.h"
#include "cashgate/transfer/permissions.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_requests.h"
#include "cashgate/transfer/transfer_settings.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/combo_box.h"
#include "controls/kx_memo.h"
#include "platform/core/format.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"
#include "platform/gui/label.h"
#include "platform/gui/open_url.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

std::string trimmed(const QString& text) { return platform::Trim(text.toStdString()); }

// The two lists run in parallel: fifteen entries, the first for the heading 金额 and the other
// fourteen for the digit places down to 分. Lime marks the leading place and 亿, 万 and 元, white the
// places between them. A place added to one list needs its partner in the other.
void configureMoneyPanel(TLmMoneyPanel* panel) {
  panel->SetTitleStr({"金额", "千", "百", "十", "亿", "千", "百", "十", "万", "千", "百", "十", "元", "角", "分"});
  panel->SetTitleColor({"clYellow", "clLime", "clWhite", "clWhite", "clLime", "clWhite", "clWhite", "clWhite",
                        "clLime", "clWhite", "clWhite", "clWhite", "clLime", "clWhite", "clWhite"});
  panel->SetAutoSize(true);
  panel->SetLineNum(14);
}

}  // namespace

TransferPage::TransferPage(TransferContext& context, QWidget* parent)
    : QWidget(parent),
      bank(this, 1),
      passwords(this, 1, 2, "txtMoneyPass1", "txtBankPass1", 1),
      context_(context) {
  setObjectName("TabSheet1");
  lblIO1 = makeLabel(this, "lblIO1", "入金/出金", place::label(1, 1));
  txtIO1 = makeList(this, "txtIO1", place::field(1, 1));
  lblMoney1 = makeLabel(this, "lblMoney1", "划转金额", place::label(0, 2));
  txtMoney1 = makeAmountEdit(this, "txtMoney1", place::field(0, 2), 12);
  lblMemo1 = makeLabel(this, "lblMemo1", "备注", place::label(0, 3));
  txtMemo1 = makeMemo(this, "txtMemo1", place::field(0, 3));
  lblPassHint1 = makeLabel(this, "lblPassHint1", "", place::field(1, 3, 200));
  lblPassHint1->setAlignment(platform::TAlignment::taLeftJustify);
  // This list and txtMoneyType1 take the same place as the password hint. Both are hidden, so the
  // hint is what shows there; showing either list would cover it.
  txtMonMB1 = makeList(this, "txtMonMB1", place::field(1, 3));
  txtMonMB1->hide();
  txtMoneyType1 = makeList(this, "txtMoneyType1", place::field(1, 3));
  txtMoneyType1->hide();
  moneyPanel = Placed<TLmMoneyPanel>(this, "MoneyPanel1", {98, 142, 415, 60});
  configureMoneyPanel(moneyPanel);
  btnOk1 = makeButton(this, "btnOk1", "划  转", place::button(0));
  btnHttp = makeButton(this, "btnHttp", "网上出入金", place::button(1));
  btn_UnionPayIn = makeButton(this, "btn_UnionPayIn", "银联出入金", place::button(2));
  btnClear1 = makeButton(this, "btnClear1", "重  填", place::button(3));
  // No money moves before the page shows an account and what its bank allows.
  for (TKxButton* button : {btnOk1, btnHttp, btn_UnionPayIn}) button->setEnabled(false);
  btnHttp->hide();
  btn_UnionPayIn->hide();

  // Each call puts its second widget right after its first, so the chain has to be built from
  // front to back: bank account, trade number, direction, amount, the two passwords, memo.
  QWidget::setTabOrder(bank.txtBankNo, bank.txtTradeNo);
  QWidget::setTabOrder(bank.txtTradeNo, txtIO1);
  QWidget::setTabOrder(txtIO1, txtMoney1);
  QWidget::setTabOrder(txtMoney1, passwords.txtMoneyPass);
  QWidget::setTabOrder(passwords.txtMoneyPass, passwords.txtBankPass);
  QWidget::setTabOrder(passwords.txtBankPass, txtMemo1);

  bank.txtBankNo->OnButtonClick = [this] { context_.PickBank(bank.txtBankNo); };
  txtIO1->OnChange = [this] { DirectionChanged(); };
  // textChanged also fires when code changes the text, so clearing the amount in Clear or
  // GetWebUrl resets the panel too. Text that is not a number, such as an empty field, shows as 0.
  connect(txtMoney1, &QLineEdit::textChanged, this, [this](const QString& text) {
    moneyPanel->SetMoney(platform::TryStrToFloat(text.toStdString()).value_or(0));
  });
  passwords.btnMoneyKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtMoneyPass); };
  passwords.btnBankKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtBankPass); };
  btnOk1->OnClick = [this] { btnOk1Click(); };
  btnHttp->OnClick = [this] { btnHttpClick(); };
  btn_UnionPayIn->OnClick = [this] { btnUnionPayInClick(); };
  btnClear1->OnClick = [this] { Clear(); };

  web.showPage = [](const std::string& url) { ShowPage(url); };
  web.openExternal = [](const std::string& url) { platform::OpenUrl(url); };
  web.postPage = [](const std::string& url, const std::string& formData) { PostPage(url, formData); };
}

void TransferPage::Setup() {
  const TransferSettings& settings = context_.Settings();
  passwords.Setup(settings);
  lblPassHint1->setCaption(platform::Format("(密码最大只能输入%d位)", settings.MoneyPassMaxLen));
  btnHttp->setCaption(settings.StartWebIONameEX + "出入金");
  txtIO1->setItems(ReadSectionValues("frmCashgatetxtIO1"));
  // A default beyond the list selects nothing: with DefaultIOType 1 and a single entry, 1 < 1
  // fails and the index becomes -1. The trader then has to choose before checkInputs lets a
  // transfer through.
  txtIO1->setItemIndex(settings.DefaultIOType < txtIO1->count() ? settings.DefaultIOType : -1);
  txtMonMB1->setItems(ReadSectionValues("frmCashgatetxtMonMB1"));
  txtMoneyType1->setItems(ReadSectionValues("frmCashgatetxtMoneyType1"));
  txtMoneyType1->setItemIndex(txtMoneyType1->count() > 0 ? 0 : -1);
}

// Uses the permissions as they stand: unlike BankPicked, it neither refreshes them nor moves the
// focus.
void TransferPage::ShowFor(const TBankInfo& info) {
  bank.fill(info, true);
  applyState(TransferPageInput::Moment::Shown);
}

// The order matters: bank.fill comes before applyState, which reads the bank type from the block,
// and the permissions are refreshed for this bank before applyState reads them. For bank type 0
// the web button keeps its old caption, which does not show because the rules hide the button.
void TransferPage::BankPicked(const TBankInfo& info) {
  bank.fill(info, true);
  txtMonMB1->setItemIndex(info.MoneyType < txtMonMB1->count() ? info.MoneyType : -1);
  const std::string& name = context_.Settings().WebIONameEX;
  if (info.BankType == 1) btnHttp->setCaption(name + "入金");
  if (info.BankType == 2) btnHttp->setCaption(name + "出金");
  if (info.BankType == 3) btnHttp->setCaption(name + "出入金");
  context_.Grants().refresh(
      {Grant::TransferIn, Grant::TransferOut, Grant::Fee, Grant::SupervisedBalance, Grant::UnionPayIn}, info.BankID);
  applyState(TransferPageInput::Moment::BankPicked);
  txtIO1->setFocus();
}

void TransferPage::DirectionChanged() { applyState(TransferPageInput::Moment::DirectionChanged); }

// The row number is the direction: row 0 is kOut and row 1 is kIn, so the entries read from the
// ini section must keep that order. An empty selection (-1) or a row from 2 up counts as no
// direction.
int TransferPage::direction() const {
  const int index = txtIO1->itemIndex();
  return index == kOut || index == kIn ? index : kNoDirection;
}

// Collects the inputs of the rules and applies their result, so a new condition belongs in
// TransferPageRules and not here.
void TransferPage::applyState(TransferPageInput::Moment moment) {
  const Permissions& grants = context_.Grants();
  TransferPageInput input;
  input.moment = moment;
  input.bankType = bank.shown().BankType;
  input.transferIn = grants.allows(Grant::TransferIn);
  input.transferOut = grants.allows(Grant::TransferOut);
  input.unionPayIn = grants.allows(Grant::UnionPayIn);
  input.unionPayOut = grants.allows(Grant::UnionPayOut);
  input.direction = direction();
  const TransferPageState state = TransferPageRules(input);
  btnOk1->setVisible(state.directVisible);
  btnOk1->setEnabled(state.directEnabled);
  btnHttp->setVisible(state.webVisible);
  btnHttp->setEnabled(state.webEnabled);
  txtIO1->setEnabled(state.directionEnabled);
  // Written only when the rules force a direction other than the selected one. If 入金 is selected
  // and only withdrawals are allowed, row 1 becomes row 0.
  if (state.direction != direction()) txtIO1->setItemIndex(state.direction);
  btn_UnionPayIn->setVisible(state.unionVisible);
  btn_UnionPayIn->setEnabled(state.unionEnabled);
  if (!state.unionCaption.empty()) btn_UnionPayIn->setCaption(state.unionCaption);
  for (QWidget* edit : {static_cast<QWidget*>(passwords.txtMoneyPass), static_cast<QWidget*>(passwords.txtBankPass)})
    edit->setEnabled(state.passwordsEnabled);
  // Has to come last, as it reads the direction that may just have been forced above.
  followDirection();
}

// Decides whether the bank password row shows, by asking the permissions with the code of the
// chosen direction and the shown bank. checkInputs and btnOk1Click later read the row's visibility
// to tell which password they need. Without a direction the row is not asked for.
void TransferPage::followDirection() {
  const int chosen = direction();
  const bool asks = chosen != kNoDirection &&
                    context_.Grants().NeedsBankPassword(chosen == kOut ? "50006" : "50005", bank.bankId());
  passwords.showBankPassword(asks);
}

// Keeps the bank account and the direction, so another transfer on the same account needs only the
// amount and passwords.
void TransferPage::Clear() {
  txtMoney1->clear();
  txtMemo1->clear();
  passwords.clear();
  // isVisibleTo(this) asks whether the edit would show within the page, so the answer does not
  // depend on the page itself being on screen. A hidden or disabled edit does not get the focus.
  if (passwords.txtMoneyPass->isVisibleTo(this) && passwords.txtMoneyPass->isEnabled()) passwords.txtMoneyPass->setFocus();
}

// The account must not be empty, or two pages that show no account yet would count as equal. The
// bank is compared as well, since two banks may use the same account number.
std::string TransferPage::BankPasswordFor(const BankBlock& other) const {
  const bool sameAccount = !other.account().empty() && other.bankId() == bank.bankId() && other.account() == bank.account();
  return sameAccount ? passwords.txtBankPass->typedPassword() : std::string();
}

// Stops at the first failure, so at most one complaint appears per click. Exactly one password is
// demanded: the bank password when its row shows, otherwise the fund password. Trimming serves
// only the test for blanks; the requests take typedPassword.
bool TransferPage::checkInputs() {
  if (!bank.checked(context_)) return false;
  if (!passwords.bankPasswordShown() && platform::Trim(passwords.txtMoneyPass->text().toStdString()).empty())
    return refuse(context_, "请输入正确的客户资金密码!", passwords.txtMoneyPass);
  if (passwords.bankPasswordShown() && platform::Trim(passwords.txtBankPass->text().toStdString()).empty())
    return refuse(context_, "请输入正确的客户银行密码!", passwords.txtBankPass);
  if (!amountFits(context_, txtMoney1)) return false;
  if (txtMoney1->GetValue() <= 0) return refuse(context_, "划转金额不能小于或等于零!", txtMoney1);
  // Without a direction the request would go out as a withdrawal.
  if (direction() == kNoDirection) return refuse(context_, "请选择入金或出金!", txtIO1);
  return true;
}

// Up to the confirmation every early return leaves the entries in place, so the trader can correct
// them and press again. Once the transfer has been sent, the page is cleared whatever the outcome.
void TransferPage::btnOk1Click() {
  if (!context_.Verify()) return;
  if (!checkInputs()) return;
  TransferRequests& requests = context_.Requests();
  const std::string trader = context_.TraderID();
  // Read once, so that the fee query, the confirmation and the transfer all work with the same
  // amount.
  const double amount = txtMoney1->GetValue();
  const bool bankPassword = passwords.bankPasswordShown();
  // The login password is the trader's, whichever bank is shown.
  const std::string fundPassword = bankPassword ? CurBank().LoginPwd : passwords.txtMoneyPass->typedPassword();

  std::string fee;
  if (context_.Grants().allows(Grant::Fee)) {
    TQueryIOCommValue& query = requests.IOCommValue;
    query.Paras.TraderID = trader;
    query.BankID = bank.bankId();
    query.SetValue("CustTradeID", trader);
    query.SetValue("CustMoneyPwd", fundPassword);
    // In the fee query Memo carries the amount; in the transfer below it carries the trader's
    // remark.
    query.SetValue("Memo", Hundredths(amount));
    // checkInputs has ruled out kNoDirection by now; the cast would turn its -1 into 255.
    query.Direction = static_cast<uint8_t>(direction());
    // A failed fee query ends the attempt before the confirmation, so the trader is not asked to
    // agree without the fee. Without the fee permission the query is skipped, fee stays empty and
    // the confirmation has no line for it.
    if (!query.Execute()) {
      context_.Box(query.Message);
      return;
    }
    fee = query.GetFeeText();
  }

  std::vector<std::pair<std::string, std::string>> lines = {
      {platform::Trim(bank.lblBankNo->caption()), bank.account()},
      {platform::Trim(bank.lblBankName->caption()), trimmed(bank.txtBankName->text())},
      {platform::Trim(bank.lblTradeNo->caption()), bank.trader()},
      {platform::Trim(lblMoney1->caption()), SentAmount(amount)},
  };
  if (!fee.empty()) lines.emplace_back(requests.IOCommValue.OperationName, fee);
  // Any answer other than Yes sends nothing and keeps the entries.
  if (context_.Box(ConfirmationText(lines, false), platform::MB_YESNO) != platform::IDYES) return;

  TCashgate& transfer = requests.Transfer;
  bank.fillRequest(transfer, trader);
  transfer.SetValue("CustBankPass", passwords.txtBankPass->typedPassword());
  transfer.SetValue("CustMoneyPwd", fundPassword);
  transfer.SetValue("MoneySty", "0");
  transfer.SetValue("MoneyType", "0");
  transfer.SetValue("ChangeMoney", Hundredths(amount));
  transfer.SetValue("Memo", platform::Trim(txtMemo1->toPlainText().toStdString()));
  transfer.Direction = static_cast<uint8_t>(direction());
  // The details are queried only after a successful transfer, and the grid is filled only when
  // that query succeeds too.
  if (transfer.Execute() && context_.Settings().AutoQueryFlag) {
    TQueryTransferMore& details = requests.TransferMore;
    bank.fillRequest(details, trader);
    if (details.Execute()) context_.ShowRows(ResultGrid::Details, details);
  }
  // Runs after a failed transfer as well, so passwords do not stay in the edits and a second
  // attempt has to be entered anew.
  Clear();
}

// Shared by both web buttons, which differ here only in the sign they pass. An empty result tells
// the caller to stop; a failed query whose message is blank ends that way without a box from here.
std::string TransferPage::GetWebUrl(const std::string& sign) {
  if (!amountFits(context_, txtMoney1)) return {};
  const double amount = txtMoney1->GetValue();
  // An amount below zero is refused as well: it would go to the bank as it stands.
  if (amount <= 0) {
    context_.Box("划转金额不能为空!", platform::MB_ICONERROR);
    return {};
  }
  const int type = bank.shown().BankType;
  // Where the bank's type leaves the direction to the trader, none chosen would go out as a withdrawal.
  if (type != 1 && type != 2 && direction() == kNoDirection) {
    refuse(context_, "请选择入金或出金!", txtIO1);
    return {};
  }
  TQueryWebUrl& query = context_.Requests().WebUrl;
  query.Paras.TraderID = context_.TraderID();
  query.BankID = bank.bankId();
  query.SetValue("CustTradeID", context_.TraderID());
  query.SetValue("ChangeMoney", Hundredths(amount));
  query.SetValue("Sign", sign);
  // Types 1 and 2 fix the direction whatever the list says. Otherwise the list decides: type 3
  // with 出金 selected sends "0", and type 0 with 入金 selected sends "1".
  query.SetValue("TradeType", type == 1 ? "1" : type == 2 ? "0" : std::to_string(direction()));
  // The request already has its values, so the edits can be emptied before it is sent. The amount
  // must therefore be typed again even when the query fails.
  txtMoney1->clear();
  txtMemo1->clear();
  if (passwords.txtBankPass) passwords.txtBankPass->clear();
  if (!query.Execute()) {
    if (!platform::Trim(query.Message).empty()) context_.Box(query.Message);
    return {};
  }
  std::string url;
  try {
    query.Results.first();
    url = platform::Trim(query.Results.text("URL"));
  } catch (const std::exception&) {
    // No URL column: the same as an empty address.
  }
  if (url.empty()) context_.Box("网银地址配置错误!");
  return url;
}

// Both web routes come through here before an opener gets the address.
bool TransferPage::acceptWebAddress(const std::string& url) {
  if (platform::IsWebAddress(url)) return true;
  try {
    WriteLog("frmCashgate -> 拒绝打开不是网址的网银地址: " + url);
  } catch (const std::exception&) {
    // The refusal still shows.
  }
  context_.Box("网银地址不是有效的网址,不能打开!", platform::MB_ICONERROR);
  return false;
}

void TransferPage::btnHttpClick() {
  if (!context_.Verify()) return;
  const std::string url = GetWebUrl("0");
  if (url.empty()) {
    context_.ClearTips();
    return;
  }
  if (!acceptWebAddress(url)) return;
  if (context_.Settings().WindowOpenURL) {
    web.showPage(url);
  } else {
    web.openExternal(url);
  }
}

void TransferPage::btnUnionPayInClick() {
  if (!context_.Verify()) return;
  const std::string url = GetWebUrl("1");
  if (url.empty()) {
    context_.ClearTips();
    return;
  }
  // The reply is split first, so that only the address part is checked and the form data travels
  // separately to postPage.
  const std::optional<WebPost> page = SplitWebPost(url, context_.Settings().PostCode);
  if (!page || !acceptWebAddress(page->url)) return;
  web.postPage(page->url, page->formData);
}

}  // namespace cashgate
