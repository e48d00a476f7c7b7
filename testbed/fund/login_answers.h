#pragma once
// The fund server's answers to a login (90001), chosen by the trader:
//   "T21030"  refused with 21030, the message naming a web page "url?form data";
//   "T10015"  refused with 10015: the trader has signed no bank yet;
//   password "000000" refused as a wrong password;
//   "T0000"   logs in without a signed bank account;
//   "T0001"   logs in with the first of the two accounts and the exchange account (bank 999);
//   any other trader logs in with two signed bank accounts.
#include <string>
#include <vector>

#include "testbed/fund/fund_server.h"

namespace testbed {

// Columns and rows (UTF-8) of the two signed accounts.
const std::vector<std::string>& bankAccountColumns();
const std::vector<std::vector<std::string>>& bankAccountRows();

// webPage is what the 21030 refusal names, "url?form data" (UTF-8).
void answerLogins(FundServer& server, const std::string& webPage);

}  // namespace testbed
