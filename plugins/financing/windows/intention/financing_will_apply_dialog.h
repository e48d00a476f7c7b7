#pragma once
// The financing intention: the pending delivery as its row gives it, sent by
// RZ_FinancingOrder.
#include <string>

#include "plugins/financing/windows/financing_apply_dialog.h"

namespace loanwell {

class TfrmPBFinancingWillApplyDialog : public TfrmFinancingApplyDialog {
  Q_OBJECT
 public:
  explicit TfrmPBFinancingWillApplyDialog(QWidget* parent = nullptr);

  TKxLabelGrid* lblSetDate;    // "待交收日期"
  TKxLabelGrid* lblWareID;     // "商品代码"
  TKxLabelGrid* lblPrice;      // "交收结算价"
  TKxLabelGrid* lblLLMoney;    // "理论货款"
  TKxLabelGrid* lblBJMoney;    // "应补交货款"
  TKxLabelGrid* lblBailMoney;  // "交收保证金"
  TKxLabelGrid* lblNum;        // "待交收量"
  TKxLabelGrid* lblSetNo;      // "待交收编号"

  void SetTradeType(const std::string& tradeType) { tradeType_ = tradeType; }

 protected:
  void btnOkClick() override;

 private:
  std::string tradeType_;
};

}  // namespace loanwell
