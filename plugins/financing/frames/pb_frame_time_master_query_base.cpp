/*
 * Lets a master and detail frame be asked by date range. The query button and Enter in the end
 * date share one path: BuildMasterParams writes the dates into the master's parameters, then
 * QueryMaster sends them. Both run inside RunUserOperation.
 */
#include "plugins/financing/frames/pb_frame_time_master_query_base.h"

#include "controls/bit_btn.h"
#include "plugins/financing/core/silent_abort.h"
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

TPBFrameTimeMasterQueryBase::TPBFrameTimeMasterQueryBase(QWidget* parent)
    : TPBFrameMasterQueryBase(parent), dates_(PBFrameMaster->KxContainerTool) {
  RzPanel1 = dates_.RzPanel1;
  edtBeginDate = dates_.edtBeginDate;
  edtEndDate = dates_.edtEndDate;
  // Assigned, not added: a click now builds the parameters before it queries.
  PBFrameMaster->btnQuery->OnClick = [this] { RunUserOperation([this] { QueryByDates(); }); };
  dates_.OnEndDateEnter = [this] { RunUserOperation([this] { QueryByDates(); }); };
}

void TPBFrameTimeMasterQueryBase::InitFrame() {
  TPBFrameMasterQueryBase::InitFrame();
  dates_.SetDates(TradeDate());
}

void TPBFrameTimeMasterQueryBase::BuildMasterParams() { dates_.BuildParams(PBFrameMaster->Params); }

void TPBFrameTimeMasterQueryBase::QueryByDates() {
  BuildMasterParams();
  QueryMaster();
}

}  // namespace loanwell
