#pragma once
// The financing applications made, asked for by a date range and an
// application number, with the details of the current application below:
// "仓单融资查询" of receipts, "合同融资查询" of contracts.
#include "plugins/financing/forms/pb_form_time_master_query_base.h"
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/windows/application_lists.h"

class TKxEdit;

namespace loanwell {

class TfrmFinancingApplicationQuery : public TfrmPBTimeMasterQueryBase {
  Q_OBJECT
 public:
  TfrmFinancingApplicationQuery(QWidget* parent, const TApplicationLists& lists);

  TKxEdit* edtBillNo;  // "融资申请编号", first in the tab order

 protected:
  void InitForm() override;
  // The dates, then "REQBILL=" and the application number asked for.
  void BuildMasterParams() override;
  // The details of the master's current application.
  void LoadDetail() override;

  const TApplicationLists& lists_;
};

class TfrmBillFinancingQuery : public TfrmFinancingApplicationQuery {
  Q_OBJECT
 public:
  explicit TfrmBillFinancingQuery(QWidget* parent = nullptr);
};

class TfrmPackFinancingQuery : public TfrmFinancingApplicationQuery {
  Q_OBJECT
 public:
  explicit TfrmPackFinancingQuery(QWidget* parent = nullptr) : TfrmPackFinancingQuery(parent, kPackApplications) {}

 protected:
  TfrmPackFinancingQuery(QWidget* parent, const TApplicationLists& lists);
};

}  // namespace loanwell
