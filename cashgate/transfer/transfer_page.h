#pragma once
// Page 0, "出入金": money between the trader's bank account and the market
// account, directly, through the bank's web pages, or through the card union.
#include <QWidget>
#include <functional>
#include <string>

#include "cashgate/transfer/page_parts.h"
#include "cashgate/transfer/transfer_page_rules.h"

class TKxCustomMemo;

namespace cashgate {

class TLmMoneyPanel;
class TAmountEdit;
class TransferContext;
struct TBankInfo;

// How the bank pages open; tests put their own in.
struct WebOpeners {
  std::function<void(const std::string& url)> showPage;                           // the library's browser window
  std::function<void(const std::string& url)> openExternal;                       // the desktop's browser
  std::function<void(const std::string& url, const std::string& formData)> postPage;  // a posting browser window
};

class TransferPage : public QWidget {
  Q_OBJECT
 public:
  TransferPage(TransferContext& context, QWidget* parent);

  // Lengths, hint texts, list items and the web button's first caption, from the settings.
  void Setup();
  // The window opened on its one account.
  void ShowFor(const TBankInfo& bank);
  void BankPicked(const TBankInfo& bank);
  // The trader chose the other direction (also when page 7's deposit way changed).
  void DirectionChanged();
  void Clear();
  // The bank password typed here, for another page's request on the account
  // this page shows; empty for any other account, as one bank's password
  // must never go with another bank's request.
  std::string BankPasswordFor(const BankBlock& other) const;

  WebOpeners web;

  BankBlock bank;
  platform::Label* lblIO1;
  TKxComboBox* txtIO1;
  TKxComboBox* txtMonMB1;
  TKxComboBox* txtMoneyType1;
  platform::Label* lblMoney1;
  TAmountEdit* txtMoney1;
  platform::Label* lblMemo1;
  TKxCustomMemo* txtMemo1;
  PasswordRows passwords;
  platform::Label* lblPassHint1;
  TLmMoneyPanel* moneyPanel;
  TKxButton* btnOk1;
  TKxButton* btnHttp;
  TKxButton* btn_UnionPayIn;
  TKxButton* btnClear1;

 private:
  void btnOk1Click();
  void btnHttpClick();
  void btnUnionPayInClick();
  // The bank's page for this amount: "0" web transfer, "1" card union; empty when there is none.
  std::string GetWebUrl(const std::string& sign);
  // Refuses an address that is not a web address, with a box and a day-log line.
  bool acceptWebAddress(const std::string& url);
  void applyState(TransferPageInput::Moment moment);
  void followDirection();
  int direction() const;
  bool checkInputs();

  TransferContext& context_;
};

}  // namespace cashgate
