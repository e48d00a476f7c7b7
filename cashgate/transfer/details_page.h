#pragma once
// Page 1, "查询转账明细": the transfer details of an account, and the state
// of one transfer at the bank.
#include <QWidget>
#include <string>

#include "cashgate/transfer/page_parts.h"

namespace cashgate {

class TransferContext;
struct TBankInfo;

class DetailsPage : public QWidget {
  Q_OBJECT
 public:
  DetailsPage(TransferContext& context, QWidget* parent);

  void ShowFor(const TBankInfo& bank);
  void BankPicked(const TBankInfo& bank);
  void Clear();
  // The bank's state of one transfer of the details, shown in a box; bankId: the bank the details are of.
  void QueryTransferState(const std::string& bankId, const std::string& compWaterId, const std::string& tradeType);

  BankBlock bank;
  platform::Label* lblMemo2;
  TKxCustomMemo* txtMemo2;
  TKxComboBox* txtMonMB2;
  TKxButton* btnOk2;
  TKxButton* btnClear2;

 private:
  void btnOk2Click();

  TransferContext& context_;
};

}  // namespace cashgate
