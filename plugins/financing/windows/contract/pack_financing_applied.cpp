/*
 * Ties the shared frame of applications made to the contract lists, kPackApplications.
 */
#include "plugins/financing/windows/contract/pack_financing_applied.h"

namespace loanwell {

TRZPackFinancingApply::TRZPackFinancingApply(QWidget* parent) : TRZFinancingAppliedFrame(parent, kPackApplications) {}

}  // namespace loanwell
