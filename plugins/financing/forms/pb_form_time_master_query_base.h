#pragma once
// The master and detail query window whose master is asked for a date range.
#include "plugins/financing/frames/date_range.h"
#include "plugins/financing/forms/pb_form_master_query_base.h"

namespace loanwell {

class TfrmPBTimeMasterQueryBase : public TfrmPBMasterQueryBase {
  Q_OBJECT
 public:
  explicit TfrmPBTimeMasterQueryBase(QWidget* parent = nullptr);

  TKxPanel* RzPanel1;
  TKxDateEdit* edtBeginDate;  // "开始日期"
  TKxDateEdit* edtEndDate;    // "结束日期"

  // The parameters, then the master's query: what Enter in the end date does.
  void QueryByDates();

 protected:
  // Both dates become the host's trade date.
  void InitForm() override;
  // The master's query button: the query by dates.
  virtual void PBFrameMasterbtnQueryClick() { QueryByDates(); }
  // The master's parameters: "BEGINDATE=yyyymmdd", "ENDDATE=yyyymmdd".
  virtual void BuildMasterParams();

 private:
  TDateRange dates_;
};

}  // namespace loanwell
