/*
 * Puts one query frame on each page of the base window, the deliveries without an intention on the
 * first and those with one on the second. InitForm runs the base's setup before it prepares the
 * two frames.
 */
#include "plugins/financing/windows/intention/financing_will_apply_window.h"

namespace loanwell {

// The base constructor runs before the member initialisers, so both tab sheets exist when the
// frames take them as parents.
TfrmRZFinancingWillApplyMSG::TfrmRZFinancingWillApplyMSG(QWidget* parent)
    : TfrmCDFormOperationBase(parent),
      FrameFinancingWillNoApply(new TRZFrameFinancingWillNoApply(TabSheet1)),
      FrameFinancingWillApply(new TRZFrameFinancingWillApply(TabSheet2)) {
  setObjectName(QStringLiteral("frmRZFinancingWillApplyMSG"));
  setWindowTitle(QStringLiteral("融资意向申请"));
  FrameFinancingWillNoApply->setObjectName(QStringLiteral("FrameFinancingWillNoApply"));
  FrameFinancingWillApply->setObjectName(QStringLiteral("FrameFinancingWillApply"));
}

void TfrmRZFinancingWillApplyMSG::InitForm() {
  TfrmCDFormOperationBase::InitForm();
  FrameFinancingWillNoApply->PrepareFrame();
  FrameFinancingWillApply->PrepareFrame();
}

}  // namespace loanwell
