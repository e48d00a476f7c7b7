#pragma once
// Page 2, "修改资金密码": the trader changes the fund password; the one kept
// from the login follows a change the server accepted.
#include <QWidget>
#include <string>

#include "cashgate/transfer/page_parts.h"

namespace cashgate {

class TransferContext;
struct TBankInfo;

class PasswordPage : public QWidget {
  Q_OBJECT
 public:
  PasswordPage(TransferContext& context, QWidget* parent);

  void Setup();
  // The window's bank, where the password changes; a pick on another page leaves it.
  void ShowFor(const TBankInfo& bank);
  void Clear();

  platform::Label* lblTradeNo4;
  TKxEdit* txtTradeNo4;
  platform::Label* lblOldPass;
  TPasswordEdit* txtOldPass;
  platform::Label* lblNewPass1;
  TPasswordEdit* txtNewPass1;
  platform::Label* lblNewPass2;
  TPasswordEdit* txtNewPass2;
  platform::Label* lblNewPassHint;
  TKxButton* btnOk4;
  TKxButton* btnClear4;

 private:
  bool checkInputs();
  void btnOk4Click();

  TransferContext& context_;
  std::string bankId_;
};

}  // namespace cashgate
