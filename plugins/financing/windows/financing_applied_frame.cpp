/*
 * Queries applications by the base's date range and an application number, and loads the details
 * of the current one through its request number. The lists given to the constructor are applied in
 * InitFrame, after the base's own setup.
 */
#include "plugins/financing/windows/financing_applied_frame.h"

#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/windows/req_bill.h"

namespace loanwell {

// Only a reference to lists is kept, and InitFrame reads it later, so the object passed in must
// outlive the frame.
TRZFinancingAppliedFrame::TRZFinancingAppliedFrame(QWidget* parent, const TApplicationLists& lists)
    : TPBFrameTimeMasterQueryBase(parent),
      edtBillNo(AddReqBillEdit(RzPanel1, "申请开始日期", "申请结束日期")),
      lists_(lists) {}

void TRZFinancingAppliedFrame::InitFrame() {
  TPBFrameTimeMasterQueryBase::InitFrame();
  SetUpApplicationLists(*this, lists_);
}

void TRZFinancingAppliedFrame::BuildMasterParams() {
  TPBFrameTimeMasterQueryBase::BuildMasterParams();
  AddReqBillParam(PBFrameMaster->Params, *edtBillNo);
}

void TRZFinancingAppliedFrame::LoadDetail(TPBFrameQueryBase* sender) { LoadDetailByReqBill(*sender, *PBFrameSub); }

}  // namespace loanwell
