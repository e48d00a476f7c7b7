#pragma once
// The pending deliveries with a financing intention (71004).
#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

class TRZFrameFinancingWillApply : public TPBFrameQueryBase {
  Q_OBJECT
 public:
  using TPBFrameQueryBase::TPBFrameQueryBase;

 protected:
  void InitFrame() override;
};

}  // namespace loanwell
