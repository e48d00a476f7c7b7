/*
 * Puts a date range into the master's tool bar and runs the master's query from its button or from
 * Enter in the end date, both inside RunUserOperation.
 */
#include "plugins/financing/forms/pb_form_time_master_query_base.h"

#include "plugins/financing/core/silent_abort.h"

namespace loanwell {

TfrmPBTimeMasterQueryBase::TfrmPBTimeMasterQueryBase(QWidget* parent)
    : TfrmPBMasterQueryBase(parent), dates_(PBFrameMaster->KxContainerTool) {
  RzPanel1 = dates_.RzPanel1;
  edtBeginDate = dates_.edtBeginDate;
  edtEndDate = dates_.edtEndDate;
  PBFrameMaster->btnQuery->OnClick = [this] { RunUserOperation([this] { PBFrameMasterbtnQueryClick(); }); };
  dates_.OnEndDateEnter = [this] { RunUserOperation([this] { QueryByDates(); }); };
}

void TfrmPBTimeMasterQueryBase::InitForm() {
  TfrmPBMasterQueryBase::InitForm();
  dates_.SetDates(TradeDate());
}

void TfrmPBTimeMasterQueryBase::BuildMasterParams() { dates_.BuildParams(PBFrameMaster->Params); }

void TfrmPBTimeMasterQueryBase::QueryByDates() {
  // The parameters are rebuilt before every query, so DoQuery does not run with those of an
  // earlier one.
  BuildMasterParams();
  PBFrameMaster->DoQuery();
}

}  // namespace loanwell
