#include "testbed/fund/fund_packets.h"

#include <cstdint>
#include <cstdio>

namespace testbed {
namespace {

void place(std::string& target, size_t at, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) target[at + i] = text[i];
}

void little(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string replyPayload(const ReplyHead& h, const std::string& body) {
  std::string head(100, ' ');
  place(head, 0, h.code);
  const int length = h.bodyLength >= 0 ? h.bodyLength : static_cast<int>(body.size());
  place(head, 41, std::to_string(length));
  head[46] = h.last ? 'N' : 'Y';
  place(head, 51, h.returnCode);
  head[56] = static_cast<char>(h.fieldCount);
  return head + body;
}

std::string framePacket(const std::string& payload, char kind, LengthStyle style) {
  char length[8];
  const char* format = style == LengthStyle::Zeros ? "%04zu" : style == LengthStyle::LeadingBlanks ? "%4zu" : "%-4zu";
  std::snprintf(length, sizeof length, format, payload.size());
  return std::string(length, 4) + "2" + kind + payload;
}

std::string rowsBody(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::string body;
  for (const auto& column : columns) body += column + '\x08';
  for (const auto& row : rows) {
    for (const auto& value : row) body += value + '\x08';
  }
  return body;
}

std::string textPacket(const std::string& code, const std::vector<std::string>& columns,
                       const std::vector<std::vector<std::string>>& rows, bool last) {
  ReplyHead head{code, "00000", static_cast<int>(columns.size()), last};
  return framePacket(replyPayload(head, rowsBody(columns, rows)));
}

std::string errorPacket(const std::string& code, const std::string& returnCode, const std::string& message) {
  ReplyHead head{code, returnCode, 2, true};
  return framePacket(replyPayload(head, rowsBody({"RetCode", "RetMsg"}, {{returnCode, message}})));
}

std::string binaryPacket(const std::string& code, const std::string& chunk, bool last) {
  ReplyHead head{code, "00000", 1, last};
  return framePacket(replyPayload(head, "DATA\x08" + chunk + "\x08"));
}

std::string keyPacket(const std::string& newKey, const std::string& currentKey, bool scrambled) {
  return framePacket(scrambled ? xorWithKey(newKey, currentKey) : newKey, scrambled ? '3' : '2');
}

std::string scrambledPacket(const std::string& payload, const std::string& key) {
  return framePacket(xorWithKey(payload, key), '1');
}

std::string xorWithKey(std::string data, const std::string& key) {
  for (size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<char>(data[i] ^ static_cast<char>(i % 7 + static_cast<unsigned char>(key[(i + 1) % key.size()])));
  }
  return data;
}

std::string stringDataPacket(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::string out = "CGDP\x01";
  little(out, columns.size(), 2);
  for (const auto& column : columns) {
    out.push_back(1);  // string
    little(out, 0, 4);
    little(out, column.size(), 2);
    out += column;
  }
  little(out, rows.size(), 4);
  for (const auto& row : rows) {
    for (const auto& value : row) {
      out.push_back(1);
      little(out, value.size(), 4);
      out += value;
    }
  }
  return out;
}

}  // namespace testbed
