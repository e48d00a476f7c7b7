#pragma once
// A master and detail frame whose master is asked for a date range: the
// master's query button and Enter in the end date build the master's
// parameters and query it.
#include "plugins/financing/frames/date_range.h"
#include "plugins/financing/frames/pb_frame_master_query_base.h"

namespace loanwell {

class TPBFrameTimeMasterQueryBase : public TPBFrameMasterQueryBase {
  Q_OBJECT
 public:
  explicit TPBFrameTimeMasterQueryBase(QWidget* parent = nullptr);

  TKxPanel* RzPanel1;
  TKxDateEdit* edtBeginDate;
  TKxDateEdit* edtEndDate;

  // The parameters, then the master's query.
  void QueryByDates();

 protected:
  // Both dates become the host's trade date.
  void InitFrame() override;
  // The master's parameters: "BEGINDATE=yyyymmdd", "ENDDATE=yyyymmdd".
  virtual void BuildMasterParams();

 private:
  TDateRange dates_;
};

}  // namespace loanwell
