#pragma once
// "融资意向申请": the pending deliveries without and with a financing intention.
#include "plugins/financing/windows/cd_form_operation_base.h"
#include "plugins/financing/windows/intention/financing_will_applied.h"
#include "plugins/financing/windows/intention/financing_will_no_apply.h"

namespace loanwell {

class TfrmRZFinancingWillApplyMSG : public TfrmCDFormOperationBase {
  Q_OBJECT
 public:
  explicit TfrmRZFinancingWillApplyMSG(QWidget* parent = nullptr);

  TRZFrameFinancingWillNoApply* FrameFinancingWillNoApply;
  TRZFrameFinancingWillApply* FrameFinancingWillApply;

 protected:
  // The base's, then each page's frame prepared.
  void InitForm() override;
};

}  // namespace loanwell
