#pragma once
// Request 80003 answered with data a client cannot take as the rows it
// asked for, for tests of how the library fails: chosen SQL texts get a
// packet of the test's choosing (an unreadable one, or one of the wrong
// columns), every other SQL the usual answer.
#include <map>
#include <string>

#include "testbed/fund/fund_server.h"

namespace testbed {

// The first half of a real data packet: no reader can take it whole.
std::string unreadableDataPacket();

// SQL that begins with a key of packets is answered with that key's packet,
// sent as the data of a successful reply; any other as answerSqlQueries does.
void answerSqlQueriesWith(FundServer& server, const std::string& webSignUrl, std::map<std::string, std::string> packets);

}  // namespace testbed
