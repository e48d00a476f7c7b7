#pragma once
// "仓单融资申请": the receipts that can be financed, and the receipt
// financing applications made.
#include "plugins/financing/windows/bill/bill_financing_applied.h"
#include "plugins/financing/windows/bill/bill_financing_no_apply.h"
#include "plugins/financing/windows/cd_form_operation_base.h"

namespace loanwell {

class TfrmRZBillFinancingApply : public TfrmCDFormOperationBase {
  Q_OBJECT
 public:
  explicit TfrmRZBillFinancingApply(QWidget* parent = nullptr);

  TRZBillFinancingNoApply* BillFinancingNoApply;
  TRZBillFinancingApply* BillFinancingApply;

 protected:
  // The base's, each page's frame prepared, the applications' own grid.
  void InitForm() override;
};

}  // namespace loanwell
