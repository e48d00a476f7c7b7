#pragma once
// The receipt financing applications already made (71008) with their
// receipts (71009).
#include "plugins/financing/windows/financing_applied_frame.h"

namespace loanwell {

class TRZBillFinancingApply : public TRZFinancingAppliedFrame {
  Q_OBJECT
 public:
  explicit TRZBillFinancingApply(QWidget* parent = nullptr);
};

}  // namespace loanwell
