#pragma once
// Page 6, "查询市场资金": the trader's funds at the market.
#include <QWidget>
#include <string>

#include "cashgate/transfer/page_parts.h"

namespace cashgate {

class TransferContext;
struct TBankInfo;

class MarketPage : public QWidget {
  Q_OBJECT
 public:
  MarketPage(TransferContext& context, QWidget* parent);

  void Setup();
  // The window's bank, which the query asks about; a pick on another page leaves it.
  void ShowFor(const TBankInfo& bank);
  void Clear();

  platform::Label* lblTradeNo7;
  TKxEdit* txtTradeNo7;
  PasswordRows passwords;
  platform::Label* lblMemo7;
  TKxCustomMemo* txtMemo7;
  TKxButton* BitBtn1;
  TKxButton* BitBtn2;

 private:
  void BitBtn1Click();

  TransferContext& context_;
  std::string bankId_;
};

}  // namespace cashgate
