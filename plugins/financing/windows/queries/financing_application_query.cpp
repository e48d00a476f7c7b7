/*
 * Asks for financing applications by date range and application number and shows the details of
 * the current one below. The constructor adds the number's edit to the date panel, InitForm sets
 * up the lists from the table given, and a query appends REQBILL to the base's parameters. The
 * details are then loaded by the REQBILL of the master's current row.
 */
#include "plugins/financing/windows/queries/financing_application_query.h"

#include "controls/kx_edit.h"
#include "plugins/financing/windows/queries/query_window_layout.h"
#include "plugins/financing/windows/req_bill.h"

namespace loanwell {

// Only a reference to lists is kept, so the table must outlive the window.
TfrmFinancingApplicationQuery::TfrmFinancingApplicationQuery(QWidget* parent, const TApplicationLists& lists)
    : TfrmPBTimeMasterQueryBase(parent), edtBillNo(AddReqBillEdit(RzPanel1)), lists_(lists) {
  setWindowTitle(QString::fromUtf8(lists.masterCaption));
  LayOutQueryWindow(*this);
}

void TfrmFinancingApplicationQuery::InitForm() {
  TfrmPBTimeMasterQueryBase::InitForm();
  SetUpApplicationLists(*this, lists_);
}

void TfrmFinancingApplicationQuery::BuildMasterParams() {
  TfrmPBTimeMasterQueryBase::BuildMasterParams();
  AddReqBillParam(PBFrameMaster->Params, *edtBillNo);
}

void TfrmFinancingApplicationQuery::LoadDetail() { LoadDetailByReqBill(*PBFrameMaster, *PBFrameSub); }

TfrmBillFinancingQuery::TfrmBillFinancingQuery(QWidget* parent)
    : TfrmFinancingApplicationQuery(parent, kBillApplications) {
  setObjectName(QStringLiteral("frmBillFinancingQuery"));
}

TfrmPackFinancingQuery::TfrmPackFinancingQuery(QWidget* parent, const TApplicationLists& lists)
    : TfrmFinancingApplicationQuery(parent, lists) {
  setObjectName(QStringLiteral("frmPackFinancingQuery"));
}

}  // namespace loanwell
