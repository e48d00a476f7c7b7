#pragma once
// The contract financing application: the contract, the middleware's ratio,
// the largest loan, the own funds to freeze and the amount asked for, sent
// by RZ_ContFinancingApply.
#include <string>

#include "plugins/financing/windows/financing_apply_dialog.h"

namespace loanwell {

class TfrmPBPactFinancingApplyDialog : public TfrmFinancingApplyDialog {
  Q_OBJECT
 public:
  explicit TfrmPBPactFinancingApplyDialog(QWidget* parent = nullptr);

  TKxLabelGrid* lblSetDate;    // "交收日期"
  TKxLabelGrid* lblWareID;     // "商品代码"
  TKxLabelGrid* lblPrice;      // "交收价格"
  TKxLabelGrid* lblLLMoney;    // "实际货款": the payment
  TKxLabelGrid* lblNum;        // "交收数量"
  TKxLabelGrid* lblSetNo;      // "交收编号"
  TKxLabelGrid* lblLLRZMoney;  // "申请贷款金额": the largest loan
  TKxLabelGrid* lblTax;        // "融资比率"
  TKxLabelGrid* lblBailMoney;  // "已冻结保证金"
  TKxLabelGrid* lblZYMoney;    // "冻结自有资金"
  TKxNumericEdit* edtMoney;    // the amount asked for

  void SetTradeType(const std::string& tradeType) { tradeType_ = tradeType; }

 protected:
  // The base's, then the loan from the payment and the ratio (71015); when
  // the ratio query fails, OK cannot submit.
  void ShowForm() override;
  void btnOkClick() override;

 private:
  std::string tradeType_;
};

}  // namespace loanwell
