#pragma once
// SQL run on the fund server by request 80003, its data packet read into
// rows, and the quoting of texts that go into such SQL.
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_packet.h"

namespace cashgate {

class BankOwner;

struct SqlReply {
  bool ok = false;
  platform::DataPacket packet;  // the rows when ok
  std::string ReturnCode, ReturnMsg, Message;
};

// ReturnMsg of a reply whose data packet cannot be read.
inline constexpr const char* kUnreadableReply = "返回的数据无法读取";

// One request 80003 on the database; bankId goes into the head. A data packet
// that cannot be read fails the request like a refusal (ReturnMsg
// kUnreadableReply) and is noted in the day log.
SqlReply GetSqlData(const std::string& database, const std::string& sql, const std::string& bankId = "",
                    BankOwner* owner = nullptr);

// The text in single quotes, its own single quotes doubled.
std::string SqlQuoted(std::string_view text);

}  // namespace cashgate
