/*
 * Queries the financing accounts for the dates and then the money movements, both from one click
 * on the query button.
 */
#include "plugins/financing/windows/queries/financing_money_query.h"

#include "plugins/financing/windows/queries/query_window_layout.h"

namespace loanwell {

TfrmFinancingMoney::TfrmFinancingMoney(QWidget* parent) : TfrmPBTimeMasterQueryBase(parent) {
  setObjectName(QStringLiteral("frmFinancingMoney"));
  setWindowTitle(QStringLiteral("融资账户查询"));
  LayOutQueryWindow(*this);
}

void TfrmFinancingMoney::InitForm() {
  TfrmPBTimeMasterQueryBase::InitForm();
  // Slot 0 takes the grid's name, slot 1 the query code and slot 2 the title.
  SetMasterInfo(0, "PBFinancingMoneyGrid");
  SetMasterInfo(1, "71012");
  SetMasterInfo(2, "融资账户查询");
  SetSubInfo(0, "PBFinancingCashgateGrid");
  SetSubInfo(2, "融资账户出入明细查询");
  SetSubInfo(1, "71013");
}

void TfrmFinancingMoney::PBFrameMasterbtnQueryClick() {
  QueryByDates();
  PBFrameSub->DoQuery();
}

}  // namespace loanwell
