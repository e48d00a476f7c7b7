/*
 * Fills the two pages of the operation window with the receipts to finance and the applications
 * made. Each frame is created on its page and prepared in InitForm, after the base's own set-up.
 */
#include "plugins/financing/windows/bill/bill_financing_apply_window.h"

namespace loanwell {

TfrmRZBillFinancingApply::TfrmRZBillFinancingApply(QWidget* parent)
    : TfrmCDFormOperationBase(parent),
      BillFinancingNoApply(new TRZBillFinancingNoApply(TabSheet1)),
      BillFinancingApply(new TRZBillFinancingApply(TabSheet2)) {
  setObjectName(QStringLiteral("frmRZBillFinancingApply"));
  setWindowTitle(QStringLiteral("仓单融资申请"));
  BillFinancingNoApply->setObjectName(QStringLiteral("BillFinancingNoApply"));
  BillFinancingApply->setObjectName(QStringLiteral("BillFinancingApply"));
}

void TfrmRZBillFinancingApply::InitForm() {
  TfrmCDFormOperationBase::InitForm();
  BillFinancingNoApply->PrepareFrame();
  BillFinancingApply->PrepareFrame();
  // Set after PrepareFrame, so that this grid id has the last word.
  BillFinancingApply->SetMasterInfo(0, "PBBillFinancingApplyGrid");
}

}  // namespace loanwell
