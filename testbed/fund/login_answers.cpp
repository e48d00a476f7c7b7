/*
 * Registers the script that answers logins, picking one packet by the trader and password of the
 * request. Account texts are kept in UTF-8 and turned into GBK just before they enter a packet,
 * because the packet functions copy bytes unchanged.
 */
#include "testbed/fund/login_answers.h"

#include "platform/core/gbk.h"
#include "testbed/fund/fund_packets.h"

namespace testbed {

const std::vector<std::string>& bankAccountColumns() {
  static const std::vector<std::string> columns{"BankID", "BankName", "CustBankAcctNo", "MoneyType",
                                                "CompId", "BankType", "Url"};
  return columns;
}

const std::vector<std::vector<std::string>>& bankAccountRows() {
  static const std::vector<std::vector<std::string>> rows{
      {"001", "工商银行", "6222020200012345678", "0", "C001", "0", ""},
      {"002", "建设银行", "6227000012340009876", "0", "C001", "1", "http://127.0.0.1/bank/002"},
  };
  return rows;
}

void answerLogins(FundServer& server, const std::string& webPage) {
  // The page is captured by value, as the script outlives this call.
  server.script("90001", [webPage](const FundRequest& request) {
    const std::string trader = request.value("CustTradeID");
    std::string reply;
    // The order of the tests matters. T21030 and T10015 get their own refusals even with password
    // "000000", while T0000 and T0001 with that password are refused with 10002.
    if (trader == "T21030") {
      reply = errorPacket("90001", "21030", platform::toGbk(webPage));
    } else if (trader == "T10015") {
      reply = errorPacket("90001", "10015", platform::toGbk("交易商尚未与银行签约"));
    } else if (request.value("CustMoneyPwd") == "000000") {
      reply = errorPacket("90001", "10002", platform::toGbk("资金密码错误"));
    } else if (trader == "T0000") {
      // With no rows the packet still carries the seven column names.
      reply = textPacket("90001", bankAccountColumns(), {});
    } else {
      std::vector<std::vector<std::string>> accounts = bankAccountRows();
      // Changes a copy, so the shared rows stay intact for later logins.
      if (trader == "T0001") accounts = {accounts.front(), {"999", "外汇账户", "6222029990000000001", "1", "C001", "0", ""}};
      std::vector<std::vector<std::string>> rows;
      for (const auto& row : accounts) {
        rows.emplace_back();
        for (const std::string& value : row) rows.back().push_back(platform::toGbk(value));
      }
      reply = textPacket("90001", bankAccountColumns(), rows);
    }
    return std::vector{FundAction::send(reply)};
  });
}

}  // namespace testbed
