#include "cashgate/dictionaries/sql_data.h"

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
  if (reply.ok) reply.packet = platform::decodeBinaryDataPacket(*request.Data);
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
