/*
 * Gives a single query frame its function code, grid and caption, after the base's own setup.
 */
#include "plugins/financing/windows/intention/financing_will_applied.h"

namespace loanwell {

void TRZFrameFinancingWillApply::InitFrame() {
  TPBFrameQueryBase::InitFrame();
  FunctionCode = "71004";
  SetGridID("PBFinancingWillApply2Grid");
  SetCaption("融资意向申请");
}

}  // namespace loanwell
