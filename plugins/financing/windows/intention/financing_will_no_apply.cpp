/*
 * Lists the pending deliveries and opens the intention dialog on the current one. InitFrame sets
 * what is queried and shown; btnApplyClick copies the row's trimmed fields into the dialog, runs
 * it and repeats the query when it ends with OK.
 */
#include "plugins/financing/windows/intention/financing_will_no_apply.h"

#include "platform/core/trim.h"
#include "platform/gui/modal_run.h"
#include "plugins/financing/windows/apply_button.h"
#include "plugins/financing/windows/intention/financing_will_apply_dialog.h"

namespace loanwell {

TRZFrameFinancingWillNoApply::TRZFrameFinancingWillNoApply(QWidget* parent) : TPBFrameQueryBase(parent) {
  btnApply = AddApplyButton(*this, "意向申请", 144, [this] { btnApplyClick(); });
}

void TRZFrameFinancingWillNoApply::InitFrame() {
  TPBFrameQueryBase::InitFrame();
  FunctionCode = "71003";
  SetGridID("PBFinancingWillApplyGrid");
  SetCaption("融资意向申请");
}

void TRZFrameFinancingWillNoApply::btnApplyClick() {
  // With no rows there is no current delivery to copy, so the click does nothing.
  if (IsEmpty()) return;
  // The pointer owns the dialog, which is therefore deleted when this method returns.
  auto dialog = TfrmBase::Create<TfrmPBFinancingWillApplyDialog>(this);
  const auto field = [this](const char* name) { return platform::Trim(DAMemDataTable.text(name)); };
  dialog->lblSetDate->SetValue(field("WSETDATE"));
  dialog->lblSetNo->SetValue(field("WSETNO"));
  dialog->lblWareID->SetValue(field("WAREID"));
  dialog->lblNum->SetValue(field("WSETNUM"));
  dialog->lblPrice->SetValue(field("AVGPRICE"));
  dialog->lblLLMoney->SetValue(field("LLSETMONEY"));
  dialog->lblBailMoney->SetValue(field("SETBAILMONEY"));
  dialog->lblBJMoney->SetValue(field("MUSTPAYSETMONEY"));
  dialog->SetTradeType(field("TRADETYPE"));
  // With another result nothing was accepted, and the list stays as it is. Only this frame is
  // queried again here, not the one on the second page.
  if (platform::runModal(*dialog) == platform::mrOk) DoQuery();
}

}  // namespace loanwell
