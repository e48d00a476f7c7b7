/*
 * The shared applied frame does the work, set up with kBillApplications.
 */
#include "plugins/financing/windows/bill/bill_financing_applied.h"

namespace loanwell {

TRZBillFinancingApply::TRZBillFinancingApply(QWidget* parent) : TRZFinancingAppliedFrame(parent, kBillApplications) {}

}  // namespace loanwell
