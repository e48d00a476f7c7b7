/*
 * Fills the base window's two pages with the contracts and the contract applications, and routes
 * the query button of the second page to its date-range query. InitForm runs the base's setup
 * first, then prepares both frames and names the applications' grid.
 */
#include "plugins/financing/windows/contract/pack_financing_apply_window.h"

#include "controls/bit_btn.h"
#include "plugins/financing/core/silent_abort.h"

namespace loanwell {

TfrmRZPackFinancingApply::TfrmRZPackFinancingApply(QWidget* parent)
    : TfrmCDFormOperationBase(parent),
      PackFinancingNoApply(new TRZPackFinancingNoApply(TabSheet1)),
      PackFinancingApply(new TRZPackFinancingApply(TabSheet2)) {
  setObjectName(QStringLiteral("frmRZPackFinancingApply"));
  setWindowTitle(QStringLiteral("合同融资申请"));
  PackFinancingNoApply->setObjectName(QStringLiteral("PackFinancingNoApply"));
  PackFinancingApply->setObjectName(QStringLiteral("PackFinancingApply"));
  // The click goes through the virtual method, so a derived window can change what the button
  // does.
  PackFinancingApply->PBFrameMaster->btnQuery->OnClick = [this] {
    RunUserOperation([this] { PBFrameMasterbtnQueryClick(); });
  };
}

void TfrmRZPackFinancingApply::InitForm() {
  TfrmCDFormOperationBase::InitForm();
  PackFinancingNoApply->PrepareFrame();
  PackFinancingApply->PrepareFrame();
  // Index 0 takes the grid's name. The call follows PrepareFrame, so this name is the last one
  // given.
  PackFinancingApply->SetMasterInfo(0, "PBPactFinancingApplyGrid");
}

void TfrmRZPackFinancingApply::PBFrameMasterbtnQueryClick() { PackFinancingApply->QueryByDates(); }

}  // namespace loanwell
