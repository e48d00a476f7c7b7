#pragma once
// Framing of fund-server messages: the 6-byte prefix, the 100-byte head and
// the body of byte-8 ended items. Everything here works on wire bytes (GBK).
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cashgate {

constexpr std::size_t kPrefixSize = 6;
constexpr std::size_t kHeadSize = 100;
constexpr char kItemEnd = '\x08';
// The prefix holds the payload length in four decimal digits.
constexpr std::size_t kMaxPayload = 9999;

// Prefix byte 5.
enum class PacketKind : char { Plain = '0', Scrambled = '1', Key = '2', ScrambledKey = '3' };

// Head byte offsets.
namespace head {
constexpr std::size_t Code = 0, SubCode = 5, Version = 7, BodyLength = 41, More = 46, ScrambleFlag = 47,
                      BankId = 48, ReturnCode = 51, FieldCount = 56, RecordCount = 57, Tail = 75;
}

using BankMsgHead = std::array<char, kHeadSize>;

class FrameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Copies min(value length, width) bytes to dest; the rest keeps what it held.
void putField(std::string_view value, char* dest, std::size_t width);

// A request head: blank-filled, code, sub-code, "20", body length, "N", "N",
// bank id, the field count as one raw byte, the record count and "2".
BankMsgHead buildHeader(std::string_view code, std::size_t bodyLength, int fieldCount, int recordCount,
                        std::string_view subCode, std::string_view bankId);

// Prefix and payload as sent: the payload length left-aligned in bytes 0-3,
// "2", kind "0". Throws FrameError when the payload does not fit the prefix.
std::string frameMessage(std::string_view payload);

// The payload length of a received prefix: digits with leading blanks only.
// Throws FrameError for anything else.
std::size_t prefixLength(std::string_view prefix);

// Field names then values, each ended by byte 8.
std::string buildBody(const std::vector<std::string>& names, const std::vector<std::string>& values);

// Item number (record - 1) * fieldCount + index of the byte-8 ended body;
// empty when the body is blank or the number is out of range.
std::string getBodyItem(std::string_view body, int record, int fieldCount, int index);

// The items of a body, split on byte 8 only; a trailing separator gives no empty last item.
std::vector<std::string> splitBody(std::string_view body);
// How many items splitBody gives, without making them.
std::size_t countItems(std::string_view body);

std::string_view headField(const BankMsgHead& head, std::size_t offset, std::size_t width);

}  // namespace cashgate
