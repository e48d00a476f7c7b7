#pragma once
// The fund server's answer to the signing request 50003: a bank account
// number beginning with "0000" is refused with 30012 ("银行账号不存在"),
// every other request is signed.
#include "testbed/fund/fund_server.h"

namespace testbed {

void answerSignings(FundServer& server);

}  // namespace testbed
