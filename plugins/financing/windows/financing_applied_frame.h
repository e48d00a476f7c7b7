#pragma once
// The applications already made, asked for by a date range and an
// application number, with the details of the current application below.
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/frames/pb_frame_time_master_query_base.h"
#include "plugins/financing/windows/application_lists.h"

class TKxEdit;

namespace loanwell {

class TRZFinancingAppliedFrame : public TPBFrameTimeMasterQueryBase {
  Q_OBJECT
 public:
  TRZFinancingAppliedFrame(QWidget* parent, const TApplicationLists& lists);

  TKxEdit* edtBillNo;  // "融资申请编号"

 protected:
  void InitFrame() override;
  // The dates, then "REQBILL=" and the application number asked for.
  void BuildMasterParams() override;
  // The details of the master's current application.
  void LoadDetail(TPBFrameQueryBase* sender) override;

 private:
  const TApplicationLists& lists_;
};

}  // namespace loanwell
