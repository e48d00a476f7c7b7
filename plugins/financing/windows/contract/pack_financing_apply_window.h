#pragma once
// "合同融资申请": the contracts that can be financed, and the contract
// financing applications made.
#include "plugins/financing/windows/cd_form_operation_base.h"
#include "plugins/financing/windows/contract/pack_financing_applied.h"
#include "plugins/financing/windows/contract/pack_financing_no_apply.h"

namespace loanwell {

class TfrmRZPackFinancingApply : public TfrmCDFormOperationBase {
  Q_OBJECT
 public:
  explicit TfrmRZPackFinancingApply(QWidget* parent = nullptr);

  TRZPackFinancingNoApply* PackFinancingNoApply;
  TRZPackFinancingApply* PackFinancingApply;

 protected:
  // The base's, each page's frame prepared, the applications' own grid.
  void InitForm() override;
  // The applications' query button: their date-range query.
  virtual void PBFrameMasterbtnQueryClick();
};

}  // namespace loanwell
