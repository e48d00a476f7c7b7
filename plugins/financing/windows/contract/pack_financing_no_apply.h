#pragma once
// The contracts that can still be financed (71005) with the receipts of the
// current one below (71007); the trader applies for a loan on a contract.
#include "plugins/financing/frames/pb_frame_master_query_base.h"
#include "plugins/financing/frames/pb_frame_query_base.h"

class TKxBitBtn;

namespace loanwell {

class TRZPackFinancingNoApply : public TPBFrameMasterQueryBase {
  Q_OBJECT
 public:
  explicit TRZPackFinancingNoApply(QWidget* parent = nullptr);

  TKxBitBtn* btnApply;  // "融资申请"

 protected:
  void InitFrame() override;
  // "SETDATE=", "SETNO=" and "TRADETYPE=" of the current contract, trimmed.
  void LoadDetail(TPBFrameQueryBase* sender) override;
  // The apply dialog over the current contract; the contracts are queried
  // again when it was accepted.
  virtual void btnApplyClick();
};

}  // namespace loanwell
