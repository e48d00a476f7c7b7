#pragma once
// "订货融资合同查询": the held order-financing contracts (71017) for a date
// range and an application number, in one grid without details.
#include "plugins/financing/windows/queries/financing_application_query.h"

namespace loanwell {

class TfrmRZHoldPactQuery : public TfrmPackFinancingQuery {
  Q_OBJECT
 public:
  explicit TfrmRZHoldPactQuery(QWidget* parent = nullptr);

 protected:
  // Not the inherited initialisation (so neither the host's skin nor the
  // details): both dates become the trade date and the master is set up.
  void InitForm() override;
  void LoadDetail() override {}
};

}  // namespace loanwell
