/*
 * Shows the figures of a loan on receipts and submits the application. The caller fills in the
 * ware and the quantity, then calls LoadLoan, which queries the guide price and the ratio and
 * works out the largest loan. btnOkClick sends the price and ware kind kept from there with the
 * receipts given to SetBills.
 */
#include "plugins/financing/windows/bill/bill_financing_apply_dialog.h"

#include "platform/core/float_to_text.h"
#include "platform/core/format.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/windows/financing_loan.h"
#include "plugins/financing/windows/trade_type.h"

namespace loanwell {

TfrmPBBillFinancingApplyDialog::TfrmPBBillFinancingApplyDialog(QWidget* parent)
    : TfrmFinancingApplyDialog(parent, "仓单融资申请") {
  setObjectName(QStringLiteral("frmPBBillFinancingApplyDialog"));
  lblWareID = AddRow("lblWareID", "商品名称");
  lblNum = AddRow("lblNum", "数量");
  lblNewPrice = AddRow("lblNewPrice", "市场指导价");
  lblMoney = AddRow("lblMoney", "货物价值", true);
  lblTax = AddRow("lblTax", "融资比率", true);
  lblSQMoney = AddRow("lblSQMoney", "申请贷款金额", true);
  edtMoney = AddAmountEdit(lblSQMoney);
}

void TfrmPBBillFinancingApplyDialog::LoadLoan(const std::string& wareKind) {
  wareKind_ = wareKind;
  guidePrice_ = 0;
  // The quantity is read back from its label, so the caller must fill lblNum before calling this.
  const double quantity = ValueOf(*lblNum);
  services::TStringArray priceParams;
  priceParams.Add(platform::Format("WAREKINDID=%s", wareKind));
  if (const auto price = QueryNumber("71014", &priceParams)) {
    guidePrice_ = *price;
    lblNewPrice->SetValue(platform::FloatToStr(guidePrice_));
    // A quantity of 10 at a guide price of 250 gives a goods value of 2500.
    lblMoney->SetValue(platform::Format("%f", quantity * guidePrice_));
  } else {
    DisableSubmit("市场指导价");
  }
  if (const auto ratio = QueryNumber("71015", nullptr)) {
    lblTax->SetValue(platform::Format("%f", *ratio) + " %");
    // Without a positive price the ratio is still shown, but no loan is worked out and the amount
    // is not preset.
    if (guidePrice_ > 0) {
      const double loan = BillLoan(quantity, *ratio, guidePrice_);
      lblSQMoney->SetValue(platform::FloatToStr(loan));
      edtMoney->SetValue(loan);
    }
  } else {
    DisableSubmit("融资比率");
  }
}

void TfrmPBBillFinancingApplyDialog::btnOkClick() {
  TPBDM* data = GetPBDM();
  if (!data || !data->IsServiceReady() || !DisabledReason().empty()) return;
  const double quantity = ValueOf(*lblNum);
  if (quantity <= 0) {
    GetSelfParams().Message->ShowWarning("m1080");
    return;
  }
  const double amount = edtMoney->GetValue();
  // The amount is checked first, so the trader is asked to confirm only one that passed.
  if (!AmountAllowed(amount, *lblSQMoney) || !Confirmed("m1076")) return;
  const std::string tradeType = ApplyTradeTypeCode(ActiveTradeType());
  const std::string firm = GetSelfParams().User->TraderID;
  Submit(
      [&](std::string& reply) {
        return data->GetRzService()->RZ_CDFinancingApply(firm, guidePrice_, quantity, wareKind_, bills_, amount,
                                                         tradeType, reply);
      },
      "m1077", "m1078");
}

}  // namespace loanwell
