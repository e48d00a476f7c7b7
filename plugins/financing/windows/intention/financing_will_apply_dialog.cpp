/*
 * Shows a pending delivery and sends a financing intention for it. The caller fills the rows and
 * the trade type before the dialog runs. No amount is asked for and no number is queried, so
 * btnOkClick goes straight from the service check and the confirmation to the base's Submit.
 */
#include "plugins/financing/windows/intention/financing_will_apply_dialog.h"

#include "platform/core/trim.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"

namespace loanwell {

TfrmPBFinancingWillApplyDialog::TfrmPBFinancingWillApplyDialog(QWidget* parent)
    : TfrmFinancingApplyDialog(parent, "融资意向申请") {
  setObjectName(QStringLiteral("frmPBFinancingWillApplyDialog"));
  lblSetDate = AddRow("lblSetDate", "待交收日期");
  lblWareID = AddRow("lblWareID", "商品代码");
  lblPrice = AddRow("lblPrice", "交收结算价");
  lblLLMoney = AddRow("lblLLMoney", "理论货款");
  lblBJMoney = AddRow("lblBJMoney", "应补交货款");
  lblBailMoney = AddRow("lblBailMoney", "交收保证金");
  lblNum = AddRow("lblNum", "待交收量");
  lblSetNo = AddRow("lblSetNo", "待交收编号");
}

void TfrmPBFinancingWillApplyDialog::btnOkClick() {
  TPBDM* data = GetPBDM();
  // The service is tested before the question, so the user is not asked to confirm what cannot be
  // sent.
  if (!data || !data->IsServiceReady() || !Confirmed("m1070")) return;
  // Of the rows, only the date and the number are sent; the others are there for the user to read.
  const std::string setDate = platform::Trim(lblSetDate->GetValue()), setNo = platform::Trim(lblSetNo->GetValue());
  const std::string firm = GetSelfParams().User->TraderID;
  Submit([&](std::string& reply) { return data->GetRzService()->RZ_FinancingOrder(tradeType_, setDate, setNo, firm, reply); },
         "m1071", "m1072");
}

}  // namespace loanwell
