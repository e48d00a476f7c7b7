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

// One request 80003 on the database; bankId goes into the head. A packet the
// reader refuses throws platform::DataSetError.
SqlReply GetSqlData(const std::string& database, const std::string& sql, const std::string& bankId = "",
                    BankOwner* owner = nullptr);

// The text in single quotes, its own single quotes doubled.
std::string SqlQuoted(std::string_view text);

}  // namespace cashgate
