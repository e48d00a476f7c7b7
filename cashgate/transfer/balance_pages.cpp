/*
 * Runs the two balance queries over one shared form of account, passwords and memo. Setup comes
 * first; ShowFor or BankPicked then fills the account and decides whether the bank-password panel
 * shows. The query button reaches the derived Query, which checks the inputs, fills a request
 * object kept by the context and hands the rows to the page's own grid. The context is held by
 * reference and must outlive the pages.
 */
#include "cashgate/transfer/balance_pages.h"

#include "cashgate/core/cur_bank.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_requests.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/combo_box.h"
#include "controls/date_edit.h"
#include "controls/kx_memo.h"

namespace cashgate {

BalancePage::BalancePage(TransferContext& context, const Kind& kind, QWidget* parent)
    : QWidget(parent),
      bank(this, kind.n),
      passwords(this, 1, 1, "txtMoneyPass" + std::to_string(kind.n), "txtBankPass" + std::to_string(kind.n), kind.mask),
      context_(context),
      kind_(kind) {
  setObjectName(kind.sheet);
  const std::string n = std::to_string(kind.n);
  lblMemo = makeLabel(this, "lblMemo" + n, "备注", place::label(1, 2));
  txtMemo = makeMemo(this, "txtMemo" + n, place::field(1, 2));
  btnQuery = makeButton(this, kind.query, "查  询", place::button(0));
  btnClear = makeButton(this, "btnClear" + n, "重  填", place::button(1));
  QWidget::setTabOrder(bank.txtTradeNo, passwords.txtMoneyPass);
  QWidget::setTabOrder(passwords.txtMoneyPass, passwords.txtBankPass);
  bank.txtBankNo->OnButtonClick = [this] { context_.PickBank(bank.txtBankNo); };
  passwords.btnMoneyKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtMoneyPass); };
  passwords.btnBankKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtBankPass); };
  // Query is pure virtual here, so it may run from the click, once the derived page is built, but
  // not from this constructor.
  btnQuery->OnClick = [this] { Query(); };
  btnClear->OnClick = [this] { Clear(); };
}

void BalancePage::Setup() { passwords.Setup(context_.Settings()); }

// Unlike BankPicked, this neither refreshes the query's grant nor touches the query button; the
// caller sees to the grants.
void BalancePage::ShowFor(const TBankInfo& info) {
  bank.fill(info, false);
  passwords.showBankPassword(context_.Grants().NeedsBankPassword(kind_.code, info.BankID));
}

void BalancePage::BankPicked(const TBankInfo& info) {
  bank.fill(info, true);
  // allows takes no bank, so the grant has to be refreshed for the picked bank before the button
  // is set from it.
  context_.Grants().refresh({kind_.grant}, info.BankID);
  btnQuery->setEnabled(context_.Grants().allows(kind_.grant));
  passwords.showBankPassword(context_.Grants().NeedsBankPassword(kind_.code, info.BankID));
  passwords.activeEdit()->setFocus();
}

void BalancePage::Clear() {
  passwords.clear();
  txtMemo->clear();
}

bool BalancePage::checkInputs(bool fundPasswordNeeded) {
  if (!bank.checked(context_)) return false;
  const bool bankPassword = passwords.bankPasswordShown();
  // A showing bank-password panel replaces the demand for the fund password: an empty one then
  // passes even when fundPasswordNeeded is true.
  if (fundPasswordNeeded && !bankPassword && trimmedText(passwords.txtMoneyPass).empty())
    return refuse(context_, "请输入正确的客户资金密码!", passwords.txtMoneyPass);
  if (bankPassword && trimmedText(passwords.txtBankPass).empty())
    return refuse(context_, "请输入正确的客户银行密码!", passwords.txtBankPass);
  return true;
}

// The controls carry the number 3, as in txtMoneyPass3 and btnClear3, while the bank-password
// panel is number 4.
SupervisedBalancePage::SupervisedBalancePage(TransferContext& context, QWidget* parent)
    : BalancePage(context, {"TabSheet4", 3, 4, "btnOk3", Grant::SupervisedBalance, "50015"}, parent) {
  lblDate = makeLabel(this, "lblDate", "日期", place::label(0, 2));
  txtDate = makeDateEdit(this, "txtDate", place::field(0, 2));
  // Shares the date's cell and stays hidden, yet the window fills its items during its own Setup.
  txtMonMB3 = makeList(this, "txtMonMB3", place::field(0, 2));
  txtMonMB3->hide();
  QWidget::setTabOrder(passwords.txtBankPass, txtDate);
}

void SupervisedBalancePage::Query() {
  if (!checkInputs(false)) return;
  // The fund password typed here is no part of this request.
  TQueryBankMoney& query = context_.Requests().BankMoney;
  bank.fillRequest(query, context_.TraderID());
  query.SetValue("CustBankPass", passwords.txtBankPass->typedPassword());
  query.SetValue("MoneyType", "0");
  query.SetValue("Memo", trimmedText(txtMemo));
  query.SetValue("QueryDate", compactDateOf(txtDate));
  // A failed request returns before Clear, so the typed passwords and memo stay in their fields.
  if (!query.Execute()) return;
  Clear();
  context_.ShowRows(ResultGrid::Money, query);
}

CardBalancePage::CardBalancePage(TransferContext& context, QWidget* parent)
    : BalancePage(context, {"TabSheet5", 5, 5, "btnOK5", Grant::CardBalance, "50017"}, parent) {}

void CardBalancePage::Query() {
  if (!checkInputs(true)) return;
  TQueryCardMoeny& query = context_.Requests().CardMoney;
  bank.fillRequest(query, context_.TraderID());
  query.SetValue("CustBankPass", passwords.txtBankPass->typedPassword());
  // With the bank password showing, the fund password may be empty, so the one held in CurBank()
  // is sent instead.
  query.SetValue("CustMoneyPwd",
                 passwords.bankPasswordShown() ? CurBank().LoginPwd : passwords.txtMoneyPass->typedPassword());
  query.SetValue("MoneySty", "0");
  query.SetValue("MoneyType", "0");
  query.SetValue("Memo", trimmedText(txtMemo));
  if (!query.Execute()) return;
  Clear();
  context_.ShowRows(ResultGrid::CardMoney, query);
}

}  // namespace cashgate
