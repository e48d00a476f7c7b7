/*
 * Shows the contracts of 71017 in the master grid alone, reusing the application query window with
 * its detail frame hidden.
 */
#include "plugins/financing/windows/queries/hold_pact_query.h"

#include "controls/date_edit.h"
#include "plugins/financing/frames/date_range.h"

namespace loanwell {
namespace {

constexpr TApplicationLists kHoldPacts = {"PBHoldPactQueryGrid", "71017", "订货融资合同查询", "", "", ""};

}  // namespace

// kHoldPacts is a namespace constant, so the reference the base class keeps to it stays valid.
TfrmRZHoldPactQuery::TfrmRZHoldPactQuery(QWidget* parent) : TfrmPackFinancingQuery(parent, kHoldPacts) {
  setObjectName(QStringLiteral("frmRZHoldPactQuery"));
  PBFrameSub->hide();
}

void TfrmRZHoldPactQuery::InitForm() {
  edtBeginDate->SetDate(TradeDate());
  edtEndDate->SetDate(TradeDate());
  SetUpApplicationLists(*this, lists_);  // the master only
}

}  // namespace loanwell
