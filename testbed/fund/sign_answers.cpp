/*
 * Registers the script for signing requests, which refuses or accepts by the start of the bank
 * account number.
 */
#include "testbed/fund/sign_answers.h"

#include "platform/core/gbk.h"
#include "testbed/fund/fund_packets.h"

namespace testbed {

void answerSignings(FundServer& server) {
  server.script("50003", [](const FundRequest& request) {
    if (request.value("CustBankAcctNo").rfind("0000", 0) == 0) {
      return std::vector{FundAction::send(errorPacket("50003", "30012", platform::toGbk("银行账号不存在")))};
    }
    std::vector<FundAction> actions;
    // Success is a dataset of one row that repeats the trader's own ID beside the state "1".
    const std::string packet = stringDataPacket({"CustTradeID", "SignState"}, {{request.value("CustTradeID"), "1"}});
    for (std::string& part : dataReply("50003", packet)) actions.push_back(FundAction::send(std::move(part)));
    return actions;
  });
}

}  // namespace testbed
