#pragma once
// Reply packets as the fund server sends them, built without the client's
// code so that a mistake on one side cannot hide one on the other.
#include <optional>
#include <string>
#include <vector>

namespace testbed {

// Prefix length styles: the server's usual zero-padded "0085", blank-padded
// "  85", or the left-aligned "85  " that clients must refuse.
enum class LengthStyle { Zeros, LeadingBlanks, TrailingBlanks };

struct ReplyHead {
  std::string code;
  std::string returnCode = "00000";
  int fieldCount = 0;
  bool last = true;
  int bodyLength = -1;  // -1: the real length is written (bytes 41-45)
};

// Head and body (the payload of one packet).
std::string replyPayload(const ReplyHead& head, const std::string& body);
// Prefix (with "2" and the kind) followed by the payload.
std::string framePacket(const std::string& payload, char kind = '0', LengthStyle style = LengthStyle::Zeros);

// Column names then rows, each item ended by byte 8; texts are GBK already.
std::string rowsBody(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows);
// One plain text packet.
std::string textPacket(const std::string& code, const std::vector<std::string>& columns,
                       const std::vector<std::vector<std::string>>& rows, bool last = true);
// An error reply: two columns whose values are the code and the message.
std::string errorPacket(const std::string& code, const std::string& returnCode, const std::string& message);
// A binary packet: an item, byte 8, the chunk, one trailing byte.
std::string binaryPacket(const std::string& code, const std::string& chunk, bool last);
// Packet kind 2 (plain key) or 3 (key scrambled with the current key).
std::string keyPacket(const std::string& newKey, const std::string& currentKey, bool scrambled);
// A data packet of kind 1, scrambled with the key.
std::string scrambledPacket(const std::string& payload, const std::string& key);

// The server's own scramble: byte i ^= (i mod 7 + key[(i+1) mod len]).
std::string xorWithKey(std::string data, const std::string& key);

// A column of a dataset data packet: its texts (UTF-8) go as GBK strings,
// integers as decimal texts, blobs as their bytes.
struct PacketColumn {
  enum class Kind { Text, Integer, Blob };
  std::string name;
  Kind kind = Kind::Text;
};
using PacketValue = std::optional<std::string>;  // nothing: a null

// The client dataset's binary data packet, as the server's own writer makes
// it (independently of platform/data).
std::string dataPacket(const std::vector<PacketColumn>& columns, const std::vector<std::vector<PacketValue>>& rows);
// The same with string columns only and no nulls.
std::string stringDataPacket(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows);
// The data of request 80003 or 50003 as reply packets, split so that each
// stays under the prefix's four digits; the last says so.
std::vector<std::string> dataReply(const std::string& code, const std::string& packet);

}  // namespace testbed
