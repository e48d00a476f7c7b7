#pragma once
// The receipts that can still be financed (71001), of which the trader ticks
// those of one ware kind and applies for a loan on them.
#include <string>

#include "plugins/financing/frames/pb_frame_query_base.h"

namespace loanwell {

class TRZBillFinancingNoApply : public TPBFrameQueryBase {
  Q_OBJECT
 public:
  explicit TRZBillFinancingNoApply(QWidget* parent = nullptr);

  TKxBitBtn* btnApply;  // "融资申请"

  // Gathers the ticked rows into the selection: their ware kind, the receipt
  // list ('A1','B2', with a trailing comma) and the quantity. False when the
  // ware kinds differ (letter case ignored) or no quantity was ticked. The
  // current row and the table's controls are as they were afterwards.
  bool CollectTicked();
  const std::string& SelectedWareKind() const { return wareKind_; }
  const std::string& SelectedBills() const { return bills_; }
  double SelectedQuantity() const { return quantity_; }
  // The ware name of the first ticked row of the selection; empty when none.
  const std::string& SelectedWareName() const { return wareName_; }

  // The list for the host's active trade type: "TRADETYPE=" and its code.
  void Query() override;

 protected:
  void InitFrame() override;
  // The "融资申请" button: the apply dialog over the ticked receipts; the
  // list is queried again when it was accepted.
  virtual void btnApplyClick();

 private:
  void ClearSelection();

  std::string wareKind_, bills_, wareName_;
  double quantity_ = 0;
};

}  // namespace loanwell
