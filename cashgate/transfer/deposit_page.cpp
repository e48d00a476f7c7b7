/*
 * Lays out the deposit registration form, checks what was typed, asks the trader to confirm and
 * sends the registration. The bank block supplies the account and trader for both the registration
 * and the query, and the transfer page is read only for its bank password. Picking a bank refills
 * the block and decides whether the submit button is enabled. The query button and, when
 * AutoQueryFlag is set, a successful registration both go through queryApplications to fill the
 * result grid.
 */
#include "cashgate/transfer/deposit_page.h"

#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/confirmation_text.h"
#include "cashgate/transfer/permissions.h"
#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_page.h"
#include "cashgate/transfer/transfer_requests.h"
#include "cashgate/transfer/transfer_settings.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/combo_box.h"
#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "platform/core/trim.h"
#include "platform/gui/label.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {

DepositPage::DepositPage(TransferContext& context, const TransferPage& transferPage, QWidget* parent)
    : QWidget(parent),
      bank(this, 8),
      passwords(this, 1, 1, "txtMoneyPass8", "", 0),
      context_(context),
      transferPage_(transferPage) {
  setObjectName("TabSheet9");
  lblMoney8 = makeLabel(this, "lblMoney8", "划转金额", place::label(0, 2));
  txtMoney8 = makeAmountEdit(this, "txtMoney8", place::field(0, 2), 10);
  lblIO8 = makeLabel(this, "lblIO8", "入金方式", place::label(1, 2));
  txtIO8 = makeList(this, "txtIO8", place::field(1, 2));
  txtIO8->setItems({"1.他行现金", "2.他行转账"});
  // The values pair with the items by position, so the two lists must keep the same length and
  // order; btnOk8Click sends GetValue() as InOutStart.
  txtIO8->setValues({"1", "2"});
  txtIO8->setItemIndex(0);
  lblRelAccount = makeLabel(this, "lblRelAccount", "汇款账号", place::label(0, 3));
  edtRelAccount = makeEdit(this, "edtRelAccount", place::field(0, 3));
  lblRelBank = makeLabel(this, "lblRelBank", "汇款银行", place::label(1, 3));
  edtRelBank = makeEdit(this, "edtRelBank", place::field(1, 3));
  lblRelName = makeLabel(this, "lblRelName", "汇款姓名", place::label(0, 4));
  edtRelName = makeEdit(this, "edtRelName", place::field(0, 4));
  lblRelDate = makeLabel(this, "lblRelDate", "汇款日期", place::label(1, 4));
  edtRelDate = makeDateEdit(this, "edtRelDate", place::field(1, 4));
  for (TKxEdit* edit : {edtRelAccount, edtRelBank, edtRelName}) edit->setMaxLength(100);
  btnOk8 = makeButton(this, "btnOk8", "划  转", place::button(0));
  BitBtn3 = makeButton(this, "BitBtn3", "查  询", place::button(1));
  btnClear8 = makeButton(this, "btnClear8", "重  填", place::button(2));

  // The calls must stay in this order, because each one moves its second widget directly behind
  // its first; swapped, the chain from trader to fund password to amount would break.
  QWidget::setTabOrder(bank.txtTradeNo, passwords.txtMoneyPass);
  QWidget::setTabOrder(passwords.txtMoneyPass, txtMoney8);

  bank.txtBankNo->OnButtonClick = [this] { context_.PickBank(bank.txtBankNo); };
  passwords.btnMoneyKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtMoneyPass); };
  // The callback is tested at each change because it may be assigned after construction or left
  // empty, and calling an empty std::function throws.
  txtIO8->OnChange = [this] {
    if (OnDepositWayChanged) OnDepositWayChanged();
  };
  btnOk8->OnClick = [this] { btnOk8Click(); };
  BitBtn3->OnClick = [this] { queryApplications(); };
  btnClear8->OnClick = [this] { Clear(); };
}

void DepositPage::Setup() {
  passwords.Setup(context_.Settings());
}

void DepositPage::ShowFor(const TBankInfo& info) { bank.fill(info, false); }

void DepositPage::BankPicked(const TBankInfo& info) {
  bank.fill(info, false);
  context_.Grants().refresh({Grant::Application}, info.BankID);
  btnOk8->setEnabled(context_.Grants().allows(Grant::Application));
}

// Keeps the account, the deposit way and the remittance date, so another deposit at the same bank
// needs only the remaining fields.
void DepositPage::Clear() {
  passwords.clear();
  txtMoney8->clear();
  edtRelName->clear();
  edtRelAccount->clear();
  edtRelBank->clear();
}

// Stops at the first input that fails, so the trader gets one message at a time. A true result is
// what lets btnOk8Click go on to the confirmation.
bool DepositPage::checkInputs() {
  if (!bank.checked(context_)) return false;
  if (trimmedText(passwords.txtMoneyPass).empty()) return refuse(context_, "请输入正确的客户资金密码!", passwords.txtMoneyPass);
  if (!amountFits(context_, txtMoney8)) return false;
  // Zero is refused along with negative amounts.
  if (txtMoney8->GetValue() <= 0) return refuse(context_, "划转金额不能小于或等于零!", txtMoney8);
  if (trimmedText(edtRelAccount).empty()) return refuse(context_, "汇款账号不能为空!", edtRelAccount);
  if (trimmedText(edtRelBank).empty()) return refuse(context_, "汇款银行不能为空!", edtRelBank);
  if (trimmedText(edtRelName).empty()) return refuse(context_, "汇款姓名不能为空!", edtRelName);
  return true;
}

void DepositPage::btnOk8Click() {
  if (!context_.Verify()) return;
  if (!checkInputs()) return;
  // The captions are read from the labels, so the question uses the form's own wording, and the
  // amount is shown through SentAmount. The passwords are not among the lines.
  const std::vector<std::pair<std::string, std::string>> lines = {
      {platform::Trim(bank.lblBankNo->caption()), bank.account()},
      {platform::Trim(bank.lblBankName->caption()), trimmedText(bank.txtBankName)},
      {platform::Trim(bank.lblTradeNo->caption()), bank.trader()},
      {platform::Trim(lblMoney8->caption()), SentAmount(txtMoney8->GetValue())},
      {platform::Trim(lblRelAccount->caption()), trimmedText(edtRelAccount)},
      {platform::Trim(lblRelBank->caption()), trimmedText(edtRelBank)},
      {platform::Trim(lblRelName->caption()), trimmedText(edtRelName)},
  };
  // Any answer but Yes leaves before Clear, so everything typed is still there to correct.
  if (context_.Box(ConfirmationText(lines, true), platform::MB_YESNO) != platform::IDYES) return;

  TInMoneyApply& apply = context_.Requests().InMoneyApply;
  bank.fillRequest(apply, context_.TraderID());
  apply.SetValue("CustBankPass", transferPage_.BankPasswordFor(bank));
  apply.SetValue("CustMoneyPwd", passwords.txtMoneyPass->typedPassword());
  apply.SetValue("InOutStart", txtIO8->GetValue());
  apply.SetValue("RelName", trimmedText(edtRelName));
  apply.SetValue("RelDate", compactDateOf(edtRelDate));
  apply.SetValue("RelBankName", trimmedText(edtRelBank));
  apply.SetValue("RelAccount", trimmedText(edtRelAccount));
  apply.SetValue("MoneySty", "0");
  apply.SetValue("MoneyType", "0");
  apply.SetValue("ChangeMoney", Hundredths(txtMoney8->GetValue()));
  // A failed registration skips the query, but Clear runs either way, so the passwords and the
  // amount must be typed again for a second try.
  if (apply.Execute() && context_.Settings().AutoQueryFlag) queryApplications();
  Clear();
}

// Needs just the bank block and the trader, which Clear leaves alone. When the request fails,
// ShowRows is not called and no rows are handed to the grid.
void DepositPage::queryApplications() {
  TInMoneyApplyQuery& query = context_.Requests().InMoneyApplyQuery;
  bank.fillRequest(query, context_.TraderID());
  if (query.Execute()) context_.ShowRows(ResultGrid::InMore, query);
}

}  // namespace cashgate
