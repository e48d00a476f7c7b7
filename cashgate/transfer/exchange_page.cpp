/*
 * Sends a currency purchase or settlement for the picked account and lists the exchange details.
 * The choice in txtRate6 drives the page: its index gives the button's caption, the code that
 * decides whether the bank-password row shows, and the Kind that is sent. A bank pick narrows that
 * choice to what the grants allow. passwordBank_ must be set before followRate runs, since the
 * password row depends on both the bank and the choice.
 */
#include "cashgate/transfer/exchange_page.h"

#include "cashgate/core/bank_ini.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/permissions.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_requests.h"
#include "cashgate/transfer/transfer_settings.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/combo_box.h"
#include "controls/kx_memo.h"

namespace cashgate {
namespace {

// These are positions in txtRate6 as well as the values sent as Kind, so the settings section that
// fills the list must name buying first and settling second.
constexpr int kBuy = 0, kSettle = 1;

}  // namespace

ExchangePage::ExchangePage(TransferContext& context, QWidget* parent)
    : QWidget(parent), bank(this, 6), passwords(this, 1, 1, "txtMoneyPass6", "txtBankPass6", 6), context_(context) {
  setObjectName("TabSheet7");
  lblMoney6 = makeLabel(this, "lblMoney6", "金额", place::label(0, 2));
  txtMoney6 = makeAmountEdit(this, "txtMoney6", place::field(0, 2), 12);
  lblRate6 = makeLabel(this, "lblRate6", "购汇/结汇", place::label(1, 2));
  txtRate6 = makeList(this, "txtRate6", place::field(1, 2));
  lblMemo6 = makeLabel(this, "lblMemo6", "备注", place::label(0, 3));
  txtMemo6 = makeMemo(this, "txtMemo6", place::field(0, 3));
  btnOk6 = makeButton(this, "btnOk6", "购汇结汇", place::button(0));
  btnFind6 = makeButton(this, "btnFind6", "查询明细", place::button(1));
  btnClear6 = makeButton(this, "btnClear6", "重  填", place::button(2));

  QWidget::setTabOrder(bank.txtTradeNo, passwords.txtMoneyPass);
  QWidget::setTabOrder(passwords.txtMoneyPass, passwords.txtBankPass);
  QWidget::setTabOrder(passwords.txtBankPass, txtMoney6);
  QWidget::setTabOrder(txtMoney6, txtRate6);
  QWidget::setTabOrder(txtRate6, txtMemo6);

  bank.txtBankNo->OnButtonClick = [this] { context_.PickBank(bank.txtBankNo); };
  passwords.btnMoneyKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtMoneyPass); };
  passwords.btnBankKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtBankPass); };
  txtRate6->OnChange = [this] { rateChanged(); };
  btnOk6->OnClick = [this] { btnOk6Click(); };
  btnFind6->OnClick = [this] { btnFind6Click(); };
  btnClear6->OnClick = [this] { Clear(); };
}

void ExchangePage::Setup() {
  passwords.Setup(context_.Settings());
  txtRate6->setItems(ReadSectionValues("frmCashgatetxtRate6"));
  // An empty section selects -1: rateChanged then leaves the button's caption alone and followRate
  // falls back to the buying code.
  txtRate6->setItemIndex(txtRate6->count() > 0 ? 0 : -1);
  rateChanged();
}

// Takes over the bank's number alone; the account fields stay as they are until BankPicked fills
// them.
void ExchangePage::ShowFor(const TBankInfo& info) {
  passwordBank_ = info.BankID;
  followRate();
}

void ExchangePage::BankPicked(const TBankInfo& info) {
  bank.fill(info, false);
  Permissions& grants = context_.Grants();
  grants.refresh({Grant::Buy, Grant::Settle}, info.BankID);
  const bool buy = grants.allows(Grant::Buy), settle = grants.allows(Grant::Settle);
  // The trader can switch only when both kinds are granted; otherwise the list is locked.
  txtRate6->setEnabled(buy && settle);
  // With exactly one grant the selection is forced to it: buy true and settle false gives index 0,
  // the reverse gives index 1. With both or neither, the earlier selection stays.
  if (buy != settle) {
    txtRate6->setItemIndex(buy ? kBuy : kSettle);
    if (txtRate6->itemIndex() >= 0) btnOk6->setCaption(txtRate6->text());
  }
  passwordBank_ = info.BankID;
  followRate();
  btnOk6->setEnabled(buy || settle);
}

void ExchangePage::rateChanged() {
  if (txtRate6->itemIndex() >= 0) btnOk6->setCaption(txtRate6->text());
  followRate();
}

// Anything but the settling index, no selection included, counts as buying. With index 1 the
// bank's parameter is asked under 90009, otherwise under 90008.
void ExchangePage::followRate() {
  const char* code = txtRate6->itemIndex() == kSettle ? "90009" : "90008";
  passwords.showBankPassword(context_.Grants().NeedsBankPassword(code, passwordBank_));
}

void ExchangePage::Clear() {
  passwords.clear();
  txtMoney6->clear();
  txtMemo6->clear();
}

// The password asked for depends on the visible row. When the bank password is shown, the fund
// password is not demanded, because btnOk6Click sends the login password in its place; when it is
// hidden, the fund password must be typed.
bool ExchangePage::checkInputs() {
  if (!bank.checked(context_)) return false;
  const bool bankPassword = passwords.bankPasswordShown();
  if (!bankPassword && trimmedText(passwords.txtMoneyPass).empty())
    return refuse(context_, "请输入正确的客户资金密码!", passwords.txtMoneyPass);
  if (!amountFits(context_, txtMoney6)) return false;
  if (txtMoney6->GetValue() <= 0) return refuse(context_, "划转金额不能小于或等于零!", txtMoney6);
  if (bankPassword && trimmedText(passwords.txtBankPass).empty())
    return refuse(context_, "请输入正确的客户银行密码!", passwords.txtBankPass);
  return true;
}

void ExchangePage::btnOk6Click() {
  if (!checkInputs()) return;
  // The login password is the trader's, whichever bank is shown.
  const std::string fundPassword =
      passwords.bankPasswordShown() ? CurBank().LoginPwd : passwords.txtMoneyPass->typedPassword();
  TBuyBalanceRate& exchange = context_.Requests().BuyBalanceRate;
  bank.fillRequest(exchange, context_.TraderID());
  exchange.SetValue("CustBankPass", passwords.txtBankPass->typedPassword());
  exchange.SetValue("CustMoneyPwd", fundPassword);
  exchange.SetValue("ChangeMoney", Hundredths(txtMoney6->GetValue()));
  exchange.SetValue("MoneySty", "0");
  exchange.SetValue("BaseMoneyType", "1");
  exchange.SetValue("MoneyType", "0");
  exchange.SetValue("Memo", trimmedText(txtMemo6));
  // Splits the index as followRate does, so the kind sent agrees with the password row the trader
  // saw.
  exchange.Kind = txtRate6->itemIndex() == kSettle ? kSettle : kBuy;
  // The follow-up query must run before Clear, because queryDetails still reads the memo. It
  // carries the same fund password as the exchange. Clear then runs even when the exchange failed.
  if (exchange.Execute() && context_.Settings().AutoQueryFlag) queryDetails(fundPassword);
  Clear();
}

void ExchangePage::btnFind6Click() {
  if (bank.trader().empty()) return (void)refuse(context_, "请选择正确的银行账号!", bank.txtTradeNo);
  // A failed query keeps the typed passwords, amount and memo for another try.
  if (queryDetails(passwords.txtMoneyPass->typedPassword())) Clear();
}

// Returns whether the request succeeded; on false no rows are passed to the grid, and
// btnFind6Click relies on the result to decide whether to clear the page.
bool ExchangePage::queryDetails(const std::string& fundPassword) {
  TQueryRateMore& query = context_.Requests().RateMore;
  bank.fillRequest(query, context_.TraderID());
  query.SetValue("CustMoneyPwd", fundPassword);
  query.SetValue("Memo", trimmedText(txtMemo6));
  if (!query.Execute()) return false;
  context_.ShowRows(ResultGrid::RateMore, query);
  return true;
}

}  // namespace cashgate
