/*
 * Builds reply packets as byte strings and keeps no state between calls. An ordinary reply grows
 * from the inside out: a body of items, then a head of 100 bytes in front of it, then a prefix of
 * six bytes. Key and scrambled packets skip the head and go straight to the prefix. dataPacket
 * writes a separate binary format, which dataReply cuts into chunks and wraps as ordinary replies.
 */
#include "testbed/fund/fund_packets.h"

#include <cstdint>
#include <cstdio>

#include "platform/core/gbk.h"

namespace testbed {
namespace {

// Overwrites bytes that are already there and checks no bounds, so the target must reach at least
// to at + text.size(). A text longer than its field runs on into the next one.
void place(std::string& target, size_t at, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) target[at + i] = text[i];
}

// Writes the lowest byte first and drops what does not fit: 0x49 in 2 bytes becomes 49 00.
void little(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string replyPayload(const ReplyHead& h, const std::string& body) {
  std::string head(100, ' ');
  place(head, 0, h.code);
  // A length of zero or more is written even if the body's size differs, so a caller can declare a
  // wrong one.
  const int length = h.bodyLength >= 0 ? h.bodyLength : static_cast<int>(body.size());
  place(head, 41, std::to_string(length));
  // The flag tells whether more packets follow, so the last one carries 'N'.
  head[46] = h.last ? 'N' : 'Y';
  place(head, 51, h.returnCode);
  // The count is one raw byte, not digits: seven columns give byte 7, and a count above 255 would
  // wrap.
  head[56] = static_cast<char>(h.fieldCount);
  return head + body;
}

std::string framePacket(const std::string& payload, char kind, LengthStyle style) {
  char length[8];
  const char* format = style == LengthStyle::Zeros ? "%04zu" : style == LengthStyle::LeadingBlanks ? "%4zu" : "%-4zu";
  std::snprintf(length, sizeof length, format, payload.size());
  // Exactly four characters are taken, so the payload may have at most 9999 bytes; 12345 would be
  // written as "1234".
  return std::string(length, 4) + "2" + kind + payload;
}

std::string rowsBody(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::string body;
  // Nothing marks where the names end and the values begin. A reader divides them by the head's
  // field count, so each row needs one value per column and no item may contain byte 8.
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
  // The chunk may itself contain byte 8, so a reader has to find its end by the body length, not
  // by the separator.
  return framePacket(replyPayload(head, "DATA\x08" + chunk + "\x08"));
}

std::string keyPacket(const std::string& newKey, const std::string& currentKey, bool scrambled) {
  // The current key matters only for kind 3; a plain key packet ignores it.
  return framePacket(scrambled ? xorWithKey(newKey, currentKey) : newKey, scrambled ? '3' : '2');
}

std::string scrambledPacket(const std::string& payload, const std::string& key) {
  return framePacket(xorWithKey(payload, key), '1');
}

// Applying it twice with the same key gives the data back. The key must not be empty, because its
// size is the divisor. With key "AB", byte 0 is combined with 0 + 'B' = 66 and byte 1 with 1 + 'A'
// = 66.
std::string xorWithKey(std::string data, const std::string& key) {
  for (size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<char>(data[i] ^ static_cast<char>(i % 7 + static_cast<unsigned char>(key[(i + 1) % key.size()])));
  }
  return data;
}

// Lays out a header of 24 bytes, the column descriptions, a property count and then the rows. Each
// row must hold exactly one value per column, since values are matched to columns by position
// alone.
std::string dataPacket(const std::vector<PacketColumn>& columns, const std::vector<std::vector<PacketValue>>& rows) {
  // The header's last field, its size, is known once the columns are written.
  std::string out = "\x96\x19\xE0\xBD";
  little(out, 1, 4);
  little(out, 18, 4);
  little(out, columns.size(), 2);
  little(out, rows.size(), 4);
  little(out, 3, 4);
  little(out, 0, 2);
  for (const PacketColumn& column : columns) {
    // The name's length has a single byte, so a name can have at most 255 bytes.
    out.push_back(static_cast<char>(column.name.size()));
    out += column.name;
    switch (column.kind) {
      case PacketColumn::Kind::Text:  // varying, a 2-byte length, and its width
        little(out, 2, 2), little(out, 0x49, 2), little(out, 0, 2), little(out, 1, 2);
        // Byte 5 is the length of the name WIDTH. The hex escape ends there because W is not a hex
        // digit.
        out += "\x05WIDTH";
        little(out, 2, 2), little(out, 2, 2), little(out, 2000, 2);
        break;
      case PacketColumn::Kind::Integer:  // 4 bytes
        little(out, 4, 2), little(out, 1, 2), little(out, 0, 2), little(out, 0, 2);
        break;
      case PacketColumn::Kind::Blob:  // varying, a 4-byte length
        little(out, 4, 2), little(out, 0x4B, 2), little(out, 0, 2), little(out, 0, 2);
        break;
    }
  }
  little(out, 0, 2);  // no dataset properties
  // Fills in the header's last two bytes, at 22 and 23. This has to happen before any row is
  // appended, as the size counts only the header and columns, and it must stay below 65536.
  out[22] = static_cast<char>(out.size() & 0xFF);
  out[23] = static_cast<char>(out.size() >> 8);
  for (const auto& row : rows) {
    out.push_back(0);
    // Two bits per column, four columns to a byte, rounded up: 9 columns take (9 + 3) / 4 = 3
    // bytes.
    std::string nulls((columns.size() + 3) / 4, '\0');
    for (size_t i = 0; i < row.size(); ++i) {
      // A null at column 5 sets 1 << 2, the value 4, in byte 1.
      if (!row[i]) nulls[i / 4] = static_cast<char>(nulls[i / 4] | (1 << (2 * (i % 4))));
    }
    out += nulls;
    for (size_t i = 0; i < row.size(); ++i) {
      // A null is known from its bits alone and adds no bytes to the row.
      if (!row[i]) continue;
      switch (columns[i].kind) {
        case PacketColumn::Kind::Text: {
          // The length is counted after the conversion: three Chinese characters are 9 bytes in
          // UTF-8 but 6 in GBK.
          const std::string text = platform::toGbk(*row[i]);
          little(out, text.size(), 2);
          out += text;
          break;
        }
        // std::stoi throws if the text does not start with a number; a negative one goes out in
        // two's complement.
        case PacketColumn::Kind::Integer: little(out, static_cast<uint32_t>(std::stoi(*row[i])), 4); break;
        case PacketColumn::Kind::Blob:
          little(out, row[i]->size(), 4);
          out += *row[i];
          break;
      }
    }
  }
  return out;
}

std::string stringDataPacket(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::vector<PacketColumn> typed;
  for (const std::string& name : columns) typed.push_back({name});
  std::vector<std::vector<PacketValue>> values;
  // Each string becomes a value that is present, so an empty one is sent as an empty text, not as
  // a null.
  for (const auto& row : rows) values.emplace_back(row.begin(), row.end());
  return dataPacket(typed, values);
}

std::vector<std::string> dataReply(const std::string& code, const std::string& packet) {
  constexpr size_t kChunk = 9000;
  std::vector<std::string> packets;
  // The test for zero makes an empty packet still yield one reply. 20000 bytes give chunks of
  // 9000, 9000 and 2000; with head and item bytes a full payload is 9106.
  for (size_t at = 0; at == 0 || at < packet.size(); at += kChunk) {
    packets.push_back(binaryPacket(code, packet.substr(at, kChunk), at + kChunk >= packet.size()));
  }
  return packets;
}

}  // namespace testbed
