/*
 * Runs one request and its reply over the connection that all requests share. SendText and
 * SendData send head and body as one framed message, then read packets until one whose More byte
 * is 'N'. Each packet goes through readDataPayload, which unscrambles it and takes in new session
 * keys, then checkReply, then for text rows loadRows and LoadResult. A refusal by the server is
 * reported and leaves no rows; an exception ends in failExchange, which also disconnects. Neither
 * send method opens the connection, so CheckConnect or ConnectServer has to come first.
 */
#include "cashgate/core/bank_transfer.h"

#include <algorithm>
#include <iostream>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/log_file.h"
#include "cashgate/core/result_format.h"
#include "cashgate/core/scramble.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

constexpr std::string_view kSuccess = "00000";
constexpr std::uint32_t kResultFieldSize = 600;

// The login's time-out wins when it is positive: a login value of 0 with 5000 in Paras gives 5000.
int exchangeTimeout(const TBankParas& paras) {
  const int timeout = bankUnit().LoginInfo.TimeOut;
  return timeout > 0 ? timeout : paras.TimeOut;
}

std::string returnCodeOf(const BankMsgHead& h) { return std::string(headField(h, head::ReturnCode, 5)); }
// The count is a single byte read as unsigned, so 200 stays 200 instead of turning into -56, and
// no reply can state more than 255 fields.
int fieldCountOf(const BankMsgHead& h) { return static_cast<unsigned char>(h[head::FieldCount]); }

// Keeps a text on one line of the log block. Only the pair "\r\n" is replaced; a lone "\r" or "\n"
// stays.
std::string replaceLineBreaks(std::string text) {
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
  return text;
}

}  // namespace

// Each new request writes its own ConnectStyle into the shared unit and takes the connection's
// events away from the request made before it.
TBankTransfer::TBankTransfer() : Ini(appPath() / TBankParas::FileName) {
  Paras.LoadFromIni();
  bankUnit().ConnectStyle = Paras.ConnectStyle;
  bankUnit().EventReceiver = this;
}

TBankTransfer::~TBankTransfer() {
  // A later request may already have taken the events. Clearing the pointer without this test
  // would cut that one off when an older request is destroyed.
  if (bankUnit().EventReceiver == this) bankUnit().EventReceiver = nullptr;
}

rt::TProxyTCPClient& TBankTransfer::GetClient() {
  BankUnit& unit = bankUnit();
  // Set on each call, so proxy settings loaded after the client was made still reach it before the
  // next connect.
  unit.MoneyClient.SetSocksParam(&unit.SocksParam);
  return unit.MoneyClient;
}

bool TBankTransfer::ConnectServer() {
  const TLoginInfo& login = bankUnit().LoginInfo;
  rt::TProxyTCPClient& client = GetClient();
  try {
    // The range is tested before the cast, which would turn 65537 into port 1. The throw lands in
    // the catch below, so a bad port is reported like a failed connect.
    if (login.Port < 0 || login.Port > 65535) throw std::out_of_range("port " + std::to_string(login.Port));
    client.Connect(login.Host, static_cast<uint16_t>(login.Port), exchangeTimeout(Paras));
  } catch (const std::exception& error) {
    // Message keeps the general text for the caller; the cause is added only in the log.
    Message = GetValueText("hn0001");
    Log(Message + error.what(), 2);
    return false;
  }
  return client.Connected();
}

bool TBankTransfer::CheckConnect() {
  rt::TProxyTCPClient& client = GetClient();
  if (client.Connected()) {
    // Connected() can still be true after the server has closed its end. The old connection is
    // dropped before the new one is made, which also puts back the first session key.
    if (!client.Socket().peerClosed()) return true;
    client.Disconnect();
  }
  return ConnectServer();
}

BankMsgHead TBankTransfer::BuildHeader(std::string_view code, std::size_t bodyLength, int fieldCount,
                                       int recordCount) const {
  // The head's fields are cut at a character, never inside one.
  return buildHeader(code, bodyLength, fieldCount, recordCount, platform::toGbk(platform::gbkCut(SubCode, 2)),
                     platform::toGbk(platform::gbkCut(BankID, 3)));
}

// On entry head is the request's head; on return it is the head of the last reply packet that
// passed checkReply. A refusal in a later packet also removes the rows that earlier packets
// stored.
bool TBankTransfer::SendText(BankMsgHead& head, std::string_view body) {
  dropIndex();
  // Copied out now because head is overwritten by the first reply, while each later packet is
  // still compared with the request's code.
  const std::string requestCode(headField(head, head::Code, 5));
  // One time-out for the whole exchange and bounds on what its reply brings:
  // key packets or parts that come slowly, or fast and without end, must not
  // hold the caller's window past the time-out nor take all memory.
  ExchangeBounds bounds(exchangeTimeout(Paras), Limits);
  try {
    sendMessage(head, body, bounds);
    std::optional<int> firstCount;
    bool ok = false;
    for (bool first = true;; first = false) {
      const Packet packet = checkReply(readDataPayload(bounds), requestCode);
      head = packet.head;
      if (returnCodeOf(packet.head) != kSuccess) {
        reportServerError(packet);
        // Packets still to come must not be read as the next request's reply.
        if (packet.head[head::More] != 'N') GetClient().Disconnect();
        emptyResults();
        ok = false;
        break;
      }
      // A blank body is a valid answer without rows, so its field count is not checked.
      if (!platform::Trim(packet.body).empty()) loadRows(packet, first, firstCount, bounds);
      ok = true;
      if (!Quiet) {
        Message = OperationName + GetValueText("hn0008");
        Log(Message, 0);
      }
      // Any value other than 'N' means another packet is read, until the bounds end the exchange.
      if (packet.head[head::More] == 'N') break;
    }
    // With ConnectStyle off a connection serves one exchange only, so the next request has to
    // connect again.
    if (!bankUnit().ConnectStyle) GetClient().Disconnect();
    return ok;
  } catch (const std::exception& error) {
    failExchange(bounds.reason(error));
    return false;
  }
}

// Joins the binary chunks of all packets and, except for 80003, also loads each body as text rows.
// The caller's data is set only after the last packet succeeded, so chunks joined before a refusal
// or an error are dropped.
bool TBankTransfer::SendData(BankMsgHead& head, std::string_view body, std::optional<std::string>& data) {
  dropIndex();
  data.reset();
  const std::string requestCode(headField(head, head::Code, 5));
  ExchangeBounds bounds(exchangeTimeout(Paras), Limits);
  std::string joined;
  Packet last;
  try {
    sendMessage(head, body, bounds);
    std::optional<int> firstCount;
    for (bool first = true;; first = false) {
      last = checkReply(readDataPayload(bounds), requestCode);
      // A refusal is read by the text rules below, whatever its body length says.
      if (returnCodeOf(last.head) != kSuccess) break;
      // The head states the body length as text. With 124 bytes received, "120" is accepted and
      // the rest cut off, while "130", a negative number or no number ends the exchange.
      const auto bodyLength = platform::TryStrToInt(platform::Trim(headField(last.head, head::BodyLength, 5)));
      if (!bodyLength || *bodyLength < 0 || static_cast<std::size_t>(*bodyLength) > last.body.size()) {
        throw FrameError("reply body length '" + platform::quotedGbk(headField(last.head, head::BodyLength, 5)) +
                         "' does not match the " + std::to_string(last.body.size()) + " bytes received");
      }
      // The cut comes before the chunk is taken, because the byte left out below is the last one
      // of the stated length, not of what was received.
      last.body.resize(static_cast<std::size_t>(*bodyLength));
      if (requestCode != "80003" && !platform::Trim(last.body).empty()) loadRows(last, first, firstCount, bounds);
      // The chunk follows the first byte 8; the body's last byte is not part of it.
      const std::size_t separator = last.body.find(kItemEnd);
      // With 20 bytes and the first byte 8 at index 5, start is 6 and the chunk is the 13 bytes
      // from 6 to 18. Without a byte 8 the chunk starts at 0. The size test also keeps the
      // unsigned subtraction below from wrapping on a very short body.
      const std::size_t start = separator == std::string::npos ? 0 : separator + 1;
      if (last.body.size() > start + 1) {
        const std::size_t chunk = last.body.size() - start - 1;
        // Grown in steps that stay within the byte bound the chunks were counted against.
        if (joined.size() + chunk > joined.capacity()) {
          // Under the default limit of 64 MiB, a full buffer of 40 MiB grows to 64 and not to 80.
          joined.reserve(std::min(Limits.bytes, std::max(2 * joined.capacity(), joined.size() + chunk)));
        }
        joined.append(last.body, start, chunk);
      }
      if (last.head[head::More] == 'N') break;
    }
  } catch (const std::exception& error) {
    failExchange(bounds.reason(error));
    return false;
  }
  // Reached only when nothing was thrown, so after a failed exchange the caller's head is still
  // the one it sent.
  head = last.head;
  bool ok = false;
  if (returnCodeOf(last.head) != kSuccess) {
    reportServerError(last);
    if (last.head[head::More] != 'N') GetClient().Disconnect();
    emptyResults();
  } else {
    ReturnCode = returnCodeOf(last.head);
    data = std::move(joined);
    ok = true;
  }
  if (!bankUnit().ConnectStyle) GetClient().Disconnect();
  return ok;
}

// The first fieldCount items are the field names and the rest are values, row by row. With 3
// fields and 9 items, items 0 to 2 are names, 3 to 5 the first row and 6 to 8 the second. The
// names are skipped in later packets too, where newFields is false.
void TBankTransfer::LoadResult(std::string_view body, int fieldCount, bool newFields) {
  if (platform::Trim(body).empty() || fieldCount <= 0) return;
  std::vector<std::string> items = splitBody(body);
  for (std::string& item : items) item = platform::fromGbk(item);
  const std::size_t fc = static_cast<std::size_t>(fieldCount);
  // A value that cannot be stored as the rules say is stored as well as it
  // can be, and the rows go on; the first fault is logged once per body.
  std::string firstFault;
  int faults = 0;
  // Counts every fault but keeps only the first text, so a body with many bad values makes one log
  // entry with the count in brackets.
  auto fault = [&](const std::string& text) {
    if (faults++ == 0) firstFault = text;
  };
  // The controls stay off while rows change. Errors are caught inside this function so that
  // enableControls below is still reached.
  Results.disableControls();
  try {
    if (newFields && items.size() >= fc) {
      Results.close();
      Results.clearFieldDefs();
      for (std::size_t i = 0; i < fc; ++i) Results.addFieldDef(items[i], platform::FieldType::String, kResultFieldSize);
      Results.createDataSet();
    }
    // The column is b modulo the field count: with 3 fields, items 3 and 6 give column 0 and each
    // begins a row. A last row with too few items keeps its remaining columns as append left them.
    for (std::size_t b = fc; b < items.size(); ++b) {
      const std::size_t index = b % fc;
      if (index == 0) Results.append();
      // The row has already been appended, so from mode 8 on the number of rows is right while
      // their values are not filled in.
      if (FormatMode >= 8) continue;
      std::string value = items[b];
      const platform::FieldDef& field = Results.fieldDefs().at(index);
      if (FormatMode >= 1) {
        try {
          value = formattedValue(field.name, value);
        } catch (const std::exception& error) {
          fault(error.what());  // stored as received
        }
      }
      // Measured after formatting, on the text about to be stored, and in GBK bytes: 301 Chinese
      // characters are 602 bytes and are cut to 300.
      if (platform::gbkWidth(value) > kResultFieldSize) {
        fault("value of " + std::to_string(platform::gbkWidth(value)) + " bytes cut to the " +
              std::to_string(kResultFieldSize) + " of field '" + field.name + "'");
        value = platform::gbkCut(value, kResultFieldSize);
      }
      Results.setText(static_cast<int>(index), value);
    }
    if (Results.active()) Results.post();
  } catch (const std::exception& error) {
    // An error outside the formatting ends the loading of this body. The function returns nothing,
    // so the exchange itself still counts as successful.
    Results.cancel();
    fault(error.what());
  }
  Results.enableControls();
  if (faults > 0) {
    Message = GetValueText("hn0004");
    Log(Message + " : " + firstFault + (faults > 1 ? " (" + std::to_string(faults) + ")" : ""), 1);
  }
}

// The lists are tried in the order money, date, time, so a name found in two of them takes the
// earlier format. A name in none is returned unchanged.
std::string TBankTransfer::formattedValue(const std::string& fieldName, const std::string& value) const {
  const std::string name = platform::asciiUpper(platform::Trim(fieldName));
  if (Paras.MoneyFields.indexOf(name) >= 0) return FormatMoneyText(value);
  if (Paras.DateFields.indexOf(name) >= 0) return FormatDateText(value);
  if (Paras.TimeFields.indexOf(name) >= 0) return FormatTimeText(value);
  return value;
}

std::string TBankTransfer::GetReturnText(std::string_view code) const { return Ini.readString("ReturnCode", code); }

std::string TBankTransfer::GetValueText(std::string_view key) const { return Ini.readString("Values", key); }

// Logging off silences both the file and the owner window, while FileLogging off silences only the
// file. The block gets the text on one line; bankMessage gets it with its line breaks.
void TBankTransfer::Log(const std::string& text, int level) {
  if (!Logging) return;
  const platform::LocalTime now = platform::clock().localNow();
  const std::string block = "===========================【" + OperationName + "】===========================\r\n" +
                            GetValueText("hn0005") + dashedDate(now) + " " + colonTime(now) + "\r\n" +
                            GetValueText("hn0006") + bankUnit().LoginInfo.TraderID + "\r\n" +
                            GetValueText("hn0007") + replaceLineBreaks(text) + "\r\n";
  WriteLogFile(block);
  if (OwnerWnd) {
    // The mask keeps the level between 0 and 127: 2 stays 2, and 130 would become 2.
    OwnerWnd->bankLog(block, level & 127);
    OwnerWnd->bankMessage(text, level & 127);
  }
}

void TBankTransfer::WriteLogFile(const std::string& text) {
  if (!FileLogging) return;
  // The file is named after the trader in Paras, while the trader line inside the block comes from
  // the shared LoginInfo.
  const std::string name = requestLogName(Paras.TraderID, platform::clock().localNow());
  try {
    appendLogLine(Paras.LogDir / name, platform::Trim(text));
  } catch (const std::exception& error) {
    // The exchange goes on; the owner still gets the block.
    std::cerr << "Cashgate: " << error.what() << '\n';
  }
}

void TBankTransfer::DoConnected() {
  // The server just connected to: the login connects before it records its server in LoginInfo.
  const rt::TProxyTCPClient& client = bankUnit().MoneyClient;
  Log(formatText(GetValueText("hn0002"), {client.Host(), std::to_string(client.Port())}), 0);
}

void TBankTransfer::DoDisconnected() {
  const BankUnit& unit = bankUnit();
  // With ConnectStyle off each exchange ends in a disconnect, so logging it would add an entry to
  // every request.
  if (unit.ConnectStyle) {
    Log(formatText(GetValueText("hn0003"), {unit.LoginInfo.Host, std::to_string(unit.LoginInfo.Port)}), 1);
  }
}

void TBankTransfer::sendMessage(const BankMsgHead& head, std::string_view body, ExchangeBounds& bounds) {
  std::string payload(head.data(), head.size());
  payload.append(body);
  // remainingMs throws when the time is already up, and then nothing is sent.
  GetClient().Socket().writeAll(frameMessage(payload), bounds.remainingMs());
}

std::string TBankTransfer::readDataPayload(ExchangeBounds& bounds) {
  BankUnit& unit = bankUnit();
  platform::TcpClient& socket = GetClient().Socket();
  for (;;) {
    char prefix[kPrefixSize];
    socket.readExact(prefix, sizeof prefix, bounds.remainingMs());
    const std::size_t length = prefixLength(std::string_view(prefix, sizeof prefix));
    // Counted before the buffer is made, so a prefix stating a huge length is refused before
    // memory is taken for it.
    bounds.addBytes(kPrefixSize + length);
    std::string payload(length, '\0');
    // The time left is asked for again at each read: if 3000 of 5000 ms are gone, this one may
    // wait 2000.
    socket.readExact(payload.data(), payload.size(), bounds.remainingMs());
    const auto kind = static_cast<PacketKind>(prefix[5]);
    if (kind == PacketKind::Scrambled || kind == PacketKind::ScrambledKey) {
      if (unit.SessionKey.empty()) throw FrameError("scrambled reply while the session key is empty");
      // A scrambled key packet is unscrambled with the key still in force, and only then replaces
      // it below.
      scrambleData(payload, unit.SessionKey);
    }
    if (kind != PacketKind::Key && kind != PacketKind::ScrambledKey) return payload;
    // A key packet only sets the key; the reply itself follows.
    unit.SessionKey = payload;
  }
}

TBankTransfer::Packet TBankTransfer::checkReply(const std::string& payload, std::string_view requestCode) const {
  if (payload.size() < kHeadSize) {
    throw FrameError("reply of " + std::to_string(payload.size()) + " bytes is shorter than its head");
  }
  Packet packet;
  std::copy_n(payload.data(), kHeadSize, packet.head.begin());
  // A reply of exactly the head's size is valid and gives an empty body.
  packet.body = payload.substr(kHeadSize);
  const std::string_view code = headField(packet.head, head::Code, 5);
  // A refusal is read whatever its transaction code says: its text reaches the user.
  if (code != requestCode && returnCodeOf(packet.head) == kSuccess) {
    throw FrameError("reply to transaction '" + platform::quotedGbk(code) + "' instead of '" + std::string(requestCode) +
                     "'");
  }
  return packet;
}

// The first packet with rows fixes the count for the exchange. A later packet with 4 fields after
// one with 5 would put values into the wrong columns, so it is refused.
void TBankTransfer::checkFieldCount(const Packet& packet, std::optional<int>& firstCount) const {
  const int count = fieldCountOf(packet.head);
  if (count == 0) throw FrameError("reply with a body but no fields");
  if (firstCount && *firstCount != count) {
    throw FrameError("reply field count changed from " + std::to_string(*firstCount) + " to " + std::to_string(count));
  }
  firstCount = count;
}

void TBankTransfer::loadRows(const Packet& packet, bool newFields, std::optional<int>& firstCount,
                             ExchangeBounds& bounds) {
  checkFieldCount(packet, firstCount);
  const std::size_t fieldCount = static_cast<std::size_t>(fieldCountOf(packet.head));
  const std::size_t items = countItems(packet.body);
  // Names are not counted: 9 items in 3 fields count as 6 values. The test keeps the unsigned
  // subtraction from wrapping when there are fewer items than fields. The count comes before
  // LoadResult, so rows over the limit are not stored.
  bounds.addValues(items > fieldCount ? items - fieldCount : 0);
  LoadResult(packet.body, static_cast<int>(fieldCount), newFields);
}

void TBankTransfer::reportServerError(const Packet& packet) {
  const int count = fieldCountOf(packet.head);
  ReturnCode = platform::fromGbk(getBodyItem(packet.body, 2, count, 0));
  // A reply whose body carries no code is still named by the code in its head.
  if (platform::Trim(ReturnCode).empty()) ReturnCode = returnCodeOf(packet.head);
  ReturnMsg = platform::fromGbk(getBodyItem(packet.body, 2, count, 1));
  // A text in the ini for this code takes the place of the server's own in Message; ReturnMsg
  // keeps what the server sent.
  const std::string text = GetReturnText(ReturnCode);
  Message = ReturnCode + " : " + (platform::Trim(text).empty() ? ReturnMsg : text);
  // A warning: the log page shows a refusal in red, never in the colour of a success.
  Log(Message, 1);
}

// The reason goes only to the log, while Message stays general. After the disconnect the next
// request has to connect again and starts with the first session key.
void TBankTransfer::failExchange(const std::string& reason) {
  Message = OperationName + GetValueText("hn0009");
  Log(Message + reason, 2);
  GetClient().Disconnect();
  emptyResults();
}

void TBankTransfer::emptyResults() {
  if (!Results.active()) return;
  Results.close();
  // The field definitions are kept, so the set is open again with the same columns and no rows.
  Results.createDataSet();
}

// Runs before each exchange, since the rows and fields an index was built on are about to be
// replaced. An index name without an existing index is left alone.
void TBankTransfer::dropIndex() {
  if (!platform::Trim(Results.indexName()).empty() && Results.hasIndex(Results.indexName())) {
    Results.deleteIndex(Results.indexName());
  }
}

}  // namespace cashgate
