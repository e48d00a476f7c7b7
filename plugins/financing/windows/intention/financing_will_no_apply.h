#pragma once
// The pending deliveries without a financing intention (71003); the trader
// announces one for the current delivery.
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

class TRZFrameFinancingWillNoApply : public TPBFrameQueryBase {
  Q_OBJECT
 public:
  explicit TRZFrameFinancingWillNoApply(QWidget* parent = nullptr);

  TKxBitBtn* btnApply;  // "意向申请"

 protected:
  void InitFrame() override;
  // The apply dialog over the current delivery; the list is queried again
  // when the intention was accepted.
  virtual void btnApplyClick();
};

}  // namespace loanwell
