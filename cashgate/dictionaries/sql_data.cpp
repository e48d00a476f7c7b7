#include "cashgate/dictionaries/sql_data.h"

#include "cashgate/core/day_log.h"
#include "cashgate/core/requests.h"
#include "platform/data/binary_data_packet.h"

namespace cashgate {

SqlReply GetSqlData(const std::string& database, const std::string& sql, const std::string& bankId, BankOwner* owner) {
  TGetSqlDataSet request;
  request.OwnerWnd = owner;
  request.BankID = bankId;
  request.SetValue("AccDB", database);
  request.SetValue("SqlStr", sql);
  SqlReply reply;
  reply.ok = request.Execute() && request.Data;
  reply.ReturnCode = request.ReturnCode;
  reply.ReturnMsg = request.ReturnMsg;
  reply.Message = request.Message;
  if (!reply.ok) return reply;
  try {
    reply.packet = platform::decodeBinaryDataPacket(*request.Data);
  } catch (const std::exception& error) {
    // Rows that cannot be read are a failed request: each caller shows its
    // own failure text, and the reader's own words go to the day log.
    reply.ok = false;
    reply.ReturnCode.clear();
    reply.ReturnMsg = kUnreadableReply;
    try {
      WriteLog("GetSqlData -> " + sql + " -> " + kUnreadableReply + ": " + error.what());
    } catch (const std::exception&) {
      // A day log that cannot be written must not hide the failure itself.
    }
  }
  return reply;
}

std::string SqlQuoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

}  // namespace cashgate
