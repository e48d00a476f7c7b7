#pragma once
// Page 5, "购汇结汇": buying foreign currency (90008) or settling it (90009)
// on the exchange account, and the exchange details.
#include <QWidget>
#include <string>

#include "cashgate/transfer/page_parts.h"

namespace cashgate {

class TAmountEdit;
class TransferContext;
struct TBankInfo;

class ExchangePage : public QWidget {
  Q_OBJECT
 public:
  ExchangePage(TransferContext& context, QWidget* parent);

  void Setup();
  // The bank-password panel for the buy or settle chosen, at show.
  void ShowFor(const TBankInfo& bank);
  void BankPicked(const TBankInfo& bank);
  void Clear();

  BankBlock bank;
  PasswordRows passwords;
  platform::Label* lblRate6;
  TKxComboBox* txtRate6;
  platform::Label* lblMoney6;
  TAmountEdit* txtMoney6;
  platform::Label* lblMemo6;
  TKxCustomMemo* txtMemo6;
  TKxButton* btnOk6;
  TKxButton* btnFind6;
  TKxButton* btnClear6;

 private:
  void rateChanged();
  // The bank-password panel by the bank's parameter for buy or settle.
  void followRate();
  void btnOk6Click();
  void btnFind6Click();
  bool checkInputs();
  // The details into the exchange grid; fundPassword: what the query carries.
  bool queryDetails(const std::string& fundPassword);

  TransferContext& context_;
  // The bank whose parameters the password panel follows: the window's at show, then the one picked here.
  std::string passwordBank_;
};

}  // namespace cashgate
