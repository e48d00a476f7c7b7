#pragma once
// Page 7, "入金登记申请": the trader registers a deposit made at another bank
// (cash or a transfer from there) and looks up the registrations.
#include <QWidget>
#include <functional>

#include "cashgate/transfer/page_parts.h"

namespace cashgate {

class TAmountEdit;
class TransferContext;
class TransferPage;
struct TBankInfo;

class DepositPage : public QWidget {
  Q_OBJECT
 public:
  // transferPage: page 0, whose bank password the registration carries when it shows the same account.
  DepositPage(TransferContext& context, const TransferPage& transferPage, QWidget* parent);

  void Setup();
  void ShowFor(const TBankInfo& bank);
  void BankPicked(const TBankInfo& bank);
  void Clear();

  // The deposit way changed; the transfer page follows it.
  std::function<void()> OnDepositWayChanged;

  BankBlock bank;
  PasswordRows passwords;
  platform::Label* lblMoney8;
  TAmountEdit* txtMoney8;
  platform::Label* lblIO8;
  TKxComboBox* txtIO8;
  platform::Label* lblRelAccount;
  TKxEdit* edtRelAccount;
  platform::Label* lblRelBank;
  TKxEdit* edtRelBank;
  platform::Label* lblRelName;
  TKxEdit* edtRelName;
  platform::Label* lblRelDate;
  TKxDateEdit* edtRelDate;
  TKxButton* btnOk8;
  TKxButton* BitBtn3;
  TKxButton* btnClear8;

 private:
  void btnOk8Click();
  bool checkInputs();
  // Page 7's account and trader into the application query; its rows when it succeeds.
  void queryApplications();

  TransferContext& context_;
  const TransferPage& transferPage_;
};

}  // namespace cashgate
