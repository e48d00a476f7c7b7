/*
 * Shows a contract's figures, works out the largest loan and the own funds to freeze, and sends
 * the amount asked for. The caller fills the contract's labels and the trade type before the
 * dialog runs. ShowForm then queries the ratio and derives the remaining rows, and btnOkClick
 * checks the amount against the loan shown, asks for confirmation and submits through the base.
 */
#include "plugins/financing/windows/contract/pact_financing_apply_dialog.h"

#include "platform/core/float_to_text.h"
#include "platform/core/format.h"
#include "platform/core/trim.h"
#include "platform/rpc/remote_error.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/silent_abort.h"
#include "plugins/financing/windows/financing_loan.h"

namespace loanwell {

TfrmPBPactFinancingApplyDialog::TfrmPBPactFinancingApplyDialog(QWidget* parent)
    : TfrmFinancingApplyDialog(parent, "合同融资申请") {
  setObjectName(QStringLiteral("frmPBPactFinancingApplyDialog"));
  lblSetDate = AddRow("lblSetDate", "交收日期");
  lblWareID = AddRow("lblWareID", "商品代码");
  lblPrice = AddRow("lblPrice", "交收价格");
  lblLLMoney = AddRow("lblLLMoney", "实际货款");
  lblNum = AddRow("lblNum", "交收数量");
  lblSetNo = AddRow("lblSetNo", "交收编号");
  lblLLRZMoney = AddRow("lblLLRZMoney", "申请贷款金额", true);
  lblTax = AddRow("lblTax", "融资比率", true);
  lblBailMoney = AddRow("lblBailMoney", "已冻结保证金");
  lblZYMoney = AddRow("lblZYMoney", "冻结自有资金");
  edtMoney = AddAmountEdit(lblLLRZMoney);
}

void TfrmPBPactFinancingApplyDialog::ShowForm() {
  TfrmFinancingApplyDialog::ShowForm();
  // Failures end up as an empty ratio: QueryNumber returns none for those it logs, and the
  // handlers below swallow the two kinds it passes on.
  std::optional<double> ratio;
  try {
    ratio = QueryNumber("71015", nullptr);
  } catch (const ESilentAbort&) {
    // The refused login was shown; the dialog stays, unable to submit.
  } catch (const platform::rpc::RemoteError&) {
    // So was the lost connection.
  }
  if (!ratio) {
    DisableSubmit("融资比率");
    return;
  }
  lblTax->SetValue(platform::Format("%f", *ratio) + " %");
  const double payment = ValueOf(*lblLLMoney);
  // With a payment of 250000, a ratio of 70 and a margin of 50000, the product 175000 is cut to a
  // loan of 170000, and the own funds are the larger of 80000 and 50000, so 80000.
  const double loan = ContractLoan(payment, *ratio);
  lblLLRZMoney->SetValue(platform::FloatToStr(loan));
  edtMoney->SetValue(loan);
  lblZYMoney->SetValue(platform::FloatToStr(OwnFunds(payment, loan, ValueOf(*lblBailMoney))));
}

void TfrmPBPactFinancingApplyDialog::btnOkClick() {
  // Tested here as well as on the button, so a call that arrives after a failed query still sends
  // nothing.
  if (!DisabledReason().empty()) return;
  const double amount = edtMoney->GetValue();
  // The limit is read back from the label's text, so the amount is held against the figure the
  // user sees. The question is asked only once the amount has passed.
  if (!AmountAllowed(amount, *lblLLRZMoney) || !Confirmed("m1073")) return;
  TPBDM* data = GetPBDM();
  if (!data || !data->IsServiceReady()) return;
  const std::string firm = GetSelfParams().User->TraderID;
  const std::string setDate = platform::Trim(lblSetDate->GetValue()), setNo = platform::Trim(lblSetNo->GetValue());
  // Submit calls the lambda before it returns, so the locals captured by reference are still
  // alive.
  Submit(
      [&](std::string& reply) {
        return data->GetRzService()->RZ_ContFinancingApply(firm, tradeType_, setDate, setNo, amount, reply);
      },
      "m1074", "m1075");
}

}  // namespace loanwell
