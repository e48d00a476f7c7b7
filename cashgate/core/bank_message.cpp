/*
 * Builds request messages and takes received ones apart, in plain functions without shared state.
 * For sending, buildBody joins the items, buildHeader describes them and frameMessage puts the
 * length prefix in front. For reading, prefixLength gives the payload size and the item functions
 * pick values out of the body.
 */
#include "cashgate/core/bank_message.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/gbk.h"

namespace cashgate {

void putField(std::string_view value, char* dest, std::size_t width) {
  // A longer value is cut without notice, and a shorter one is not padded, so callers fill the
  // target with blanks first.
  std::copy_n(value.data(), std::min(value.size(), width), dest);
}

BankMsgHead buildHeader(std::string_view code, std::size_t bodyLength, int fieldCount, int recordCount,
                        std::string_view subCode, std::string_view bankId) {
  BankMsgHead h;
  h.fill(' ');
  putField(code, &h[head::Code], 5);
  putField(subCode, &h[head::SubCode], 2);
  putField("20", &h[head::Version], 2);
  putField(std::to_string(bodyLength), &h[head::BodyLength], 5);
  h[head::More] = 'N';
  h[head::ScrambleFlag] = 'N';
  putField(bankId, &h[head::BankId], 3);
  // The count goes out as a byte value, not as digits, and only its low 8 bits are kept.
  h[head::FieldCount] = static_cast<char>(static_cast<unsigned char>(fieldCount));
  putField(std::to_string(recordCount), &h[head::RecordCount], 4);
  h[head::Tail] = '2';
  return h;
}

std::string frameMessage(std::string_view payload) {
  if (payload.size() > kMaxPayload) {
    // Four digits cannot hold the length: sending it would break the framing.
    throw FrameError("message of " + std::to_string(payload.size()) + " bytes exceeds the limit of " +
                     std::to_string(kMaxPayload));
  }
  std::string out(kPrefixSize, ' ');
  putField(std::to_string(payload.size()), out.data(), 4);
  out[4] = '2';
  out[5] = static_cast<char>(PacketKind::Plain);
  out.append(payload);
  return out;
}

std::size_t prefixLength(std::string_view prefix) {
  const std::string_view digits = prefix.substr(0, 4);
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  // The bytes as the server sent them, readable in a box and the log.
  auto notALength = [&] { return FrameError("'" + platform::quotedGbk(digits) + "' is not a valid length"); };
  if (i == digits.size()) throw notALength();
  std::size_t length = 0;
  for (; i < digits.size(); ++i) {
    // A blank after a digit is refused too: "  42" gives 42, "42  " throws. The cast matters
    // because isdigit is undefined for negative values, which GBK bytes can be in a signed char.
    if (!std::isdigit(static_cast<unsigned char>(digits[i]))) throw notALength();
    length = length * 10 + static_cast<std::size_t>(digits[i] - '0');
  }
  return length;
}

std::string buildBody(const std::vector<std::string>& names, const std::vector<std::string>& values) {
  std::string body;
  // All names come before all values, not in pairs: names A, B with values 1, 2 give A, B, 1, 2.
  for (const auto* list : {&names, &values}) {
    for (const std::string& item : *list) {
      body += item;
      body += kItemEnd;
    }
  }
  return body;
}

std::vector<std::string> splitBody(std::string_view body) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(kItemEnd, start);
    // Text after the last separator still counts as an item; start then passes the end and the
    // loop stops.
    if (end == std::string_view::npos) end = body.size();
    items.emplace_back(body.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::size_t countItems(std::string_view body) {
  if (body.empty()) return 0;
  const auto separators = static_cast<std::size_t>(std::count(body.begin(), body.end(), kItemEnd));
  return body.back() == kItemEnd ? separators : separators + 1;
}

std::string getBodyItem(std::string_view body, int record, int fieldCount, int index) {
  // Records count from 1 and indexes from 0: record 2, index 1 with 3 fields is item 4, the fifth.
  const long number = static_cast<long>(record - 1) * fieldCount + index;
  const auto items = splitBody(body);
  if (number < 0 || static_cast<std::size_t>(number) >= items.size()) return {};
  return items[static_cast<std::size_t>(number)];
}

std::string_view headField(const BankMsgHead& h, std::size_t offset, std::size_t width) {
  // The view points into h, so it must not outlive the head; padding blanks stay in.
  return std::string_view(h.data() + offset, width);
}

}  // namespace cashgate
