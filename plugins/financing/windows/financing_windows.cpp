/*
 * Registers a table that leads from window class names to the functions that create the windows.
 * Each entry points at make for one class, so a further window needs its header and one more
 * entry. A window is built only when its maker is called, not while the table is installed.
 */
#include "plugins/financing/windows/financing_windows.h"

#include "plugins/financing/core/financing_frames.h"
#include "plugins/financing/windows/bill/bill_financing_apply_window.h"
#include "plugins/financing/windows/contract/pack_financing_apply_window.h"
#include "plugins/financing/windows/intention/financing_will_apply_window.h"
#include "plugins/financing/windows/queries/financing_money_query.h"
#include "plugins/financing/windows/queries/hold_pact_query.h"

namespace loanwell {
namespace {

// The template gives every window class a plain function of the same signature, which is what lets
// them share one table.
template <class T>
QWidget* make(QWidget* parent) {
  // release() ends the smart pointer's ownership, so the window outlives this call and is left to
  // its caller or its Qt parent to delete.
  return TfrmBase::Create<T>(parent).release();
}

}  // namespace

void InstallFinancingWindows() {
  SetFinancingWindowMakers({
      {"TfrmRZFinancingWillApplyMSG", &make<TfrmRZFinancingWillApplyMSG>},
      {"TfrmRZBillFinancingApply", &make<TfrmRZBillFinancingApply>},
      {"TfrmRZPackFinancingApply", &make<TfrmRZPackFinancingApply>},
      {"TfrmFinancingMoney", &make<TfrmFinancingMoney>},
      {"TfrmBillFinancingQuery", &make<TfrmBillFinancingQuery>},
      {"TfrmPackFinancingQuery", &make<TfrmPackFinancingQuery>},
      {"TfrmRZHoldPactQuery", &make<TfrmRZHoldPactQuery>},
  });
}

}  // namespace loanwell
