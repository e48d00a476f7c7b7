#pragma once
// The base of every fund-server request: framing, one exchange over the
// shared connection, reply rows into Results or a binary data packet, and the
// log block that goes to the request log and the owner window.
#include <optional>
#include <string>
#include <string_view>

#include "cashgate/core/bank_message.h"
#include "cashgate/core/bank_owner.h"
#include "cashgate/core/bank_paras.h"
#include "cashgate/core/exchange_bounds.h"
#include "platform/core/ini_file.h"
#include "platform/data/data_set.h"
#include "runtime/proxy/proxy_tcp_client.h"

namespace cashgate {

class TBankTransfer {
 public:
  TBankTransfer();
  virtual ~TBankTransfer();
  TBankTransfer(const TBankTransfer&) = delete;
  TBankTransfer& operator=(const TBankTransfer&) = delete;

  BankOwner* OwnerWnd = nullptr;
  TBankParas Paras;
  std::string Message;
  std::string BankID;  // head bytes 48-50
  platform::DataSet Results;
  std::string OperationName;
  int FormatMode = 0;  // 0 as received, 1-7 formatted, 8 and above not stored
  std::string SubCode;  // head bytes 5-6
  bool Logging = true;
  bool FileLogging = true;
  std::string ReturnCode;
  bool Quiet = true;
  std::string ReturnMsg;

  // The shared connection with the library's proxy settings applied.
  rt::TProxyTCPClient& GetClient();
  bool ConnectServer();
  // True when the connection is open (a peer close is noticed), else ConnectServer.
  bool CheckConnect();
  BankMsgHead BuildHeader(std::string_view code, std::size_t bodyLength, int fieldCount, int recordCount) const;
  // One exchange whose reply is text rows in Results.
  bool SendText(BankMsgHead& head, std::string_view body);
  // One exchange whose reply is a binary data packet; data is empty on failure.
  bool SendData(BankMsgHead& head, std::string_view body, std::optional<std::string>& data);
  // Parses a text reply body (wire bytes) into Results.
  void LoadResult(std::string_view body, int fieldCount, bool newFields);
  std::string GetReturnText(std::string_view code) const;
  std::string GetValueText(std::string_view key) const;
  void Log(const std::string& text, int level);
  void WriteLogFile(const std::string& text);

  // Connection events, while this is the last request made. The session key
  // goes back to the first one on every disconnect, by the unit itself.
  void DoConnected();
  void DoDisconnected();

 protected:
  // What a reply may bring; tests lower it to reach it quickly.
  ReplyLimits Limits;

 private:
  struct Packet {
    BankMsgHead head;
    std::string body;
  };
  // Sends the framed message; refuses one too long for the prefix.
  void sendMessage(const BankMsgHead& head, std::string_view body, ExchangeBounds& bounds);
  // Reads packets until a data packet; key packets set the session key on the way.
  std::string readDataPayload(ExchangeBounds& bounds);
  // A value of the field as the format lists say; throws for a bad amount.
  std::string formattedValue(const std::string& fieldName, const std::string& value) const;
  // A reply must carry a whole head, and answer this request unless it refuses it.
  Packet checkReply(const std::string& payload, std::string_view requestCode) const;
  void checkFieldCount(const Packet& packet, std::optional<int>& firstCount) const;
  // The text rows of a packet into Results, once the bounds allow their values.
  void loadRows(const Packet& packet, bool newFields, std::optional<int>& firstCount, ExchangeBounds& bounds);
  // Message, ReturnCode and ReturnMsg of a server error; logs it.
  void reportServerError(const Packet& packet);
  // After a failed exchange: log why, and drop the connection so no late
  // reply can be read by the next request.
  void failExchange(const std::string& reason);
  // A failed exchange leaves no rows, not even those of its first packets.
  void emptyResults();
  void dropIndex();

  platform::IniFile Ini;
};

}  // namespace cashgate
