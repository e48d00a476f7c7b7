#pragma once
// Page 3, "查询银行监管余额" (the balance the bank supervises), and page 4,
// "查银行资金余额" (the balance of the bank card): an account, its passwords
// and a memo, and a query whose rows go to the page's own grid.
#include <QWidget>
#include <string>

#include "cashgate/transfer/page_parts.h"
#include "cashgate/transfer/permissions.h"

namespace cashgate {

class TransferContext;
struct TBankInfo;

class BalancePage : public QWidget {
  Q_OBJECT
 public:
  struct Kind {
    const char* sheet;
    int n;            // the number of the page's controls
    int mask;         // the number of its bank-password panel
    const char* query;  // the query button's name
    Grant grant;
    const char* code;   // the transaction the bank may want its password for
  };

  void Setup();
  void ShowFor(const TBankInfo& bank);
  void BankPicked(const TBankInfo& bank);
  void Clear();

  BankBlock bank;
  PasswordRows passwords;
  platform::Label* lblMemo;
  TKxCustomMemo* txtMemo;
  TKxButton* btnQuery;
  TKxButton* btnClear;

 protected:
  BalancePage(TransferContext& context, const Kind& kind, QWidget* parent);
  virtual void Query() = 0;
  // The account, the fund password (where the query carries it) and the
  // bank's password while its panel shows; false after the box.
  bool checkInputs(bool fundPasswordNeeded);

  TransferContext& context_;
  const Kind kind_;
};

class SupervisedBalancePage : public BalancePage {
  Q_OBJECT
 public:
  SupervisedBalancePage(TransferContext& context, QWidget* parent);

  platform::Label* lblDate;
  TKxDateEdit* txtDate;
  TKxComboBox* txtMonMB3;

 protected:
  void Query() override;
};

class CardBalancePage : public BalancePage {
  Q_OBJECT
 public:
  CardBalancePage(TransferContext& context, QWidget* parent);

 protected:
  void Query() override;
};

}  // namespace cashgate
