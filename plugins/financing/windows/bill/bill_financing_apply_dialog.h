#pragma once
// The receipt financing application: the ware, the quantity, the middleware's
// guide price and ratio, the largest loan and the amount asked for, sent by
// RZ_CDFinancingApply.
#include <string>

#include "plugins/financing/windows/financing_apply_dialog.h"

namespace loanwell {

class TfrmPBBillFinancingApplyDialog : public TfrmFinancingApplyDialog {
  Q_OBJECT
 public:
  explicit TfrmPBBillFinancingApplyDialog(QWidget* parent = nullptr);

  TKxLabelGrid* lblWareID;    // "商品名称"
  TKxLabelGrid* lblNum;       // "数量"
  TKxLabelGrid* lblNewPrice;  // "市场指导价"
  TKxLabelGrid* lblMoney;     // "货物价值"
  TKxLabelGrid* lblTax;       // "融资比率"
  TKxLabelGrid* lblSQMoney;   // "申请贷款金额": the largest loan
  TKxNumericEdit* edtMoney;   // the amount asked for

  // Asks the middleware for the ware kind's guide price (71014) and the
  // ratio (71015) and shows the goods value and the largest loan. When
  // either query fails, OK cannot submit.
  void LoadLoan(const std::string& wareKind);
  // The receipts applied for: 'A1','B2'.
  void SetBills(const std::string& bills) { bills_ = bills; }

 protected:
  void btnOkClick() override;

 private:
  std::string wareKind_, bills_;
  double guidePrice_ = 0;
};

}  // namespace loanwell
