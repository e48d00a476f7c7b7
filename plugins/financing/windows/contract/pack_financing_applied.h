#pragma once
// The contract financing applications already made (71010) with their
// details (71011).
#include "plugins/financing/windows/financing_applied_frame.h"

namespace loanwell {

class TRZPackFinancingApply : public TRZFinancingAppliedFrame {
  Q_OBJECT
 public:
  explicit TRZPackFinancingApply(QWidget* parent = nullptr);
};

}  // namespace loanwell
