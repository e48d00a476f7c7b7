/*
 * Answers chosen SQL texts with packets supplied by the caller and passes every other SQL to the
 * usual answers.
 */
#include "testbed/fund/malformed_replies.h"

#include <vector>

#include "platform/core/gbk.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/sql_answers.h"

namespace testbed {

std::string unreadableDataPacket() {
  const std::string whole = stringDataPacket({"CODE", "Name"}, {{"1", "身份证"}, {"9", "营业执照"}});
  // The header survives the cut and still announces two rows.
  return whole.substr(0, whole.size() / 2);
}

void answerSqlQueriesWith(FundServer& server, const std::string& webSignUrl, std::map<std::string, std::string> packets) {
  server.script("80003", [webSignUrl, packets](const FundRequest& request) {
    const std::string sql = platform::fromGbk(request.value("SqlStr"));
    // Keys are tried in sorted order, so when one key begins another the shorter wins. An empty
    // key would match every SQL.
    for (const auto& [start, packet] : packets) {
      if (sql.rfind(start, 0) != 0) continue;
      std::vector<FundAction> actions;
      for (std::string& part : dataReply("80003", packet)) actions.push_back(FundAction::send(std::move(part)));
      return actions;
    }
    return sqlAnswer(request, webSignUrl);
  });
}

}  // namespace testbed
