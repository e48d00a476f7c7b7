#pragma once
// "融资账户查询": the financing accounts (71012) for a date range, with the
// account's money movements (71013) below.
#include "plugins/financing/forms/pb_form_time_master_query_base.h"
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

class TfrmFinancingMoney : public TfrmPBTimeMasterQueryBase {
  Q_OBJECT
 public:
  explicit TfrmFinancingMoney(QWidget* parent = nullptr);

 protected:
  void InitForm() override;
  // The accounts, then the movements (with no parameters). Enter in the end
  // date queries the accounts only, and choosing an account loads nothing.
  void PBFrameMasterbtnQueryClick() override;
};

}  // namespace loanwell
