/*
 * Lists contracts with the receipts of the current one below, and opens the apply dialog on that
 * contract. InitFrame gives both halves a grid, a query code and a caption, and LoadDetail
 * rebuilds the lower query from the row it is handed. btnApplyClick copies the current row into
 * the dialog and queries the contracts again when the dialog ends with OK.
 */
#include "plugins/financing/windows/contract/pack_financing_no_apply.h"

#include "platform/core/trim.h"
#include "platform/gui/modal_run.h"
#include "plugins/financing/windows/apply_button.h"
#include "plugins/financing/windows/contract/pact_financing_apply_dialog.h"

namespace loanwell {

TRZPackFinancingNoApply::TRZPackFinancingNoApply(QWidget* parent) : TPBFrameMasterQueryBase(parent) {
  // Where the master's hidden export button would be.
  btnApply = AddApplyButton(*PBFrameMaster, "融资申请", 80, [this] { btnApplyClick(); });
}

void TRZPackFinancingNoApply::InitFrame() {
  TPBFrameMasterQueryBase::InitFrame();
  SetMasterInfo(0, "PBPackFinancingNoApplyGrid");
  SetMasterInfo(1, "71005");
  SetMasterInfo(2, "合同融资申请");
  SetSubInfo(0, "PBFinancingCDListGrid");
  SetSubInfo(1, "71007");
  SetSubInfo(2, "融资仓单列表查询");
}

void TRZPackFinancingNoApply::LoadDetail(TPBFrameQueryBase* sender) {
  // Without the clear, the keys of the contract shown before would be sent along with the new
  // ones.
  PBFrameSub->Params.Clear();
  for (const char* field : {"SETDATE", "SETNO", "TRADETYPE"})
    PBFrameSub->Params.Add(std::string(field) + "=" + platform::Trim(sender->DAMemDataTable.text(field)));
  PBFrameSub->DoQuery();
}

void TRZPackFinancingNoApply::btnApplyClick() {
  if (PBFrameMaster->IsEmpty()) return;
  const platform::DataSet& contract = PBFrameMaster->DAMemDataTable;
  auto dialog = TfrmBase::Create<TfrmPBPactFinancingApplyDialog>(this);
  const auto field = [&](const char* name) { return platform::Trim(contract.text(name)); };
  // ShowForm reads lblLLMoney and lblBailMoney to work out the loan, so the labels are filled
  // before the dialog runs.
  dialog->lblSetDate->SetValue(field("SETDATE"));
  dialog->lblSetNo->SetValue(field("SETNO"));
  dialog->lblWareID->SetValue(field("WAREID"));
  dialog->lblNum->SetValue(field("SETNUM"));
  dialog->lblPrice->SetValue(field("AVGPRICE"));
  dialog->lblLLMoney->SetValue(field("B_SJSETMONEY"));
  dialog->lblBailMoney->SetValue(field("B_SETBAILMONEY"));
  // The trade type has no row in the dialog; it is only passed on with the application.
  dialog->SetTradeType(field("TRADETYPE"));
  if (platform::runModal(*dialog) == platform::mrOk) QueryMaster();
}

}  // namespace loanwell
