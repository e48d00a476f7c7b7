#pragma once
// The bank account the transfer window works on. Window thread only.
#include <string>

namespace cashgate {

struct TBankInfo {
  std::string BankID;
  std::string BankName;
  std::string CustBankAcctNo;
  int MoneyType = 0;
  std::string CompId;
  int BankType = 0;  // taken from the login reply only with [system] NetBank
  std::string Url;
  std::string LoginPwd;  // as the trader typed it at the login
};

TBankInfo& CurBank();

}  // namespace cashgate
