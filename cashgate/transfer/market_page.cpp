/*
 * Asks for the funds held at the market and hands the resulting rows to the context for display.
 * Setup applies the password settings, and ShowFor must run before a query, which sends the bank
 * ID stored there. A click on BitBtn1 checks the fields, fills the context's request, executes it
 * and clears the page.
 */
#include "cashgate/transfer/market_page.h"

#include "cashgate/transfer/transfer_context.h"
#include "cashgate/transfer/transfer_requests.h"
#include "controls/bit_btn.h"
#include "controls/kx_edit.h"
#include "controls/kx_memo.h"

namespace cashgate {

// The empty bank name gives a password block without a bank panel. The context is kept by
// reference and must outlive the page.
MarketPage::MarketPage(TransferContext& context, QWidget* parent)
    : QWidget(parent),
      lblTradeNo7(makeLabel(this, "lblTradeNo7", "市场账号", place::label(0, 0))),
      txtTradeNo7(makeEdit(this, "txtTradeNo7", place::field(0, 0))),
      passwords(this, 0, 1, "txtMoneyPass7", "", 0),
      context_(context) {
  setObjectName("TabSheet8");
  txtTradeNo7->setReadOnly(true);
  lblMemo7 = makeLabel(this, "lblMemo7", "备注", place::label(0, 2));
  txtMemo7 = makeMemo(this, "txtMemo7", place::field(0, 2));
  BitBtn1 = makeButton(this, "BitBtn1", "查  询", place::button(0));
  BitBtn2 = makeButton(this, "BitBtn2", "重  填", place::button(1));
  passwords.btnMoneyKey->OnClick = [this] { context_.OpenKeyboard(passwords.txtMoneyPass); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { Clear(); };
}

void MarketPage::Setup() { passwords.Setup(context_.Settings()); }

void MarketPage::ShowFor(const TBankInfo& bank) { bankId_ = bank.BankID; }

// The market account and the stored bank ID stay, so another query needs only the password again.
void MarketPage::Clear() {
  passwords.clear();
  txtMemo7->clear();
}

void MarketPage::BitBtn1Click() {
  if (trimmedText(txtTradeNo7).empty()) return (void)refuse(context_, "请选择正确的银行账号!", txtTradeNo7);
  if (trimmedText(passwords.txtMoneyPass).empty())
    return (void)refuse(context_, "请输入正确的客户资金密码!", passwords.txtMoneyPass);
  TQueryMarketMoney& query = context_.Requests().MarketMoney;
  query.Paras.TraderID = context_.TraderID();
  query.BankID = bankId_;
  query.SetValue("CustTradeID", trimmedText(txtTradeNo7));
  query.SetValue("CustMoneyPwd", passwords.txtMoneyPass->typedPassword());
  query.SetValue("MoneySty", "0");
  query.SetValue("MoneyType", "0");
  query.SetValue("Memo", trimmedText(txtMemo7));
  // Rows are shown only on success, but the password and memo are cleared either way.
  if (query.Execute()) context_.ShowRows(ResultGrid::Market, query);
  Clear();
}

}  // namespace cashgate
