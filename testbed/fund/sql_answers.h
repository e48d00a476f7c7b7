#pragma once
// The fund server's answers to request 80003, keyed by the SQL the library
// sends: the signable banks, the certificate kinds, the required-field rules
// of the signing wizard, the traders of V_FIRMS, the cities of a province,
// the lookup definitions of sysRepositoryManager and the bank branch
// numbers. Another database than "Bank" or an SQL it does not know is
// refused with 80001.
#include <string>
#include <vector>

#include "testbed/fund/fund_server.h"

namespace testbed {

// The banks' rows as sent (UTF-8): BankID, BankName, CompId, SubCompId,
// CheckInOut, CompBankAcctNo, CompBalaAcctNo, IfSendToBank, NoSendRetState,
// ActUrl. Bank "005" signs on the web at webSignUrl.
std::vector<std::vector<std::string>> signableBankRows(const std::string& webSignUrl);

// The answer to one request 80003.
std::vector<FundAction> sqlAnswer(const FundRequest& request, const std::string& webSignUrl);
void answerSqlQueries(FundServer& server, const std::string& webSignUrl);

}  // namespace testbed
