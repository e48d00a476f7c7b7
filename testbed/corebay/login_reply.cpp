/*
 * Parses login replies and error texts, giving nothing when the form is wrong; the reply's fourth
 * field goes through the time reader.
 */
#include "testbed/corebay/login_reply.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/core/gbk.h"

namespace corebay {

std::optional<platform::TDateTime> ReadServerTime(const std::string& text) {
  platform::LocalTime t;
  char rest = 0;
  // The closing %c catches trailing text: 2024-01-02 03:04:05x converts seven items, not six, and
  // is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second, &rest) != 6)
    return std::nullopt;
  return platform::TryEncodeDateTime(t);
}

std::optional<TLoginReply> ReadLoginReply(const std::string& gbkBody) {
  // Starts with one empty field, so four separators give five; the fifth must be there but is not
  // used.
  std::vector<std::string> fields(1);
  for (char c : platform::fromGbk(gbkBody)) {
    if (c == '\x01') fields.emplace_back();
    else fields.back() += c;
  }
  if (fields.size() != 5) return std::nullopt;
  const auto time = ReadServerTime(fields[3]);
  if (!time) return std::nullopt;
  return TLoginReply{fields[0], fields[1], fields[2], *time};
}

std::optional<std::string> ReadRefusal(const std::string& lastError) {
  // The shortest match is a bare code such as [10001]: seven characters, brackets at 0 and 6.
  if (lastError.size() < 7 || lastError[0] != '[' || lastError[6] != ']') return std::nullopt;
  for (int i = 1; i <= 5; ++i)
    if (!std::isdigit(static_cast<unsigned char>(lastError[i]))) return std::nullopt;
  return lastError;
}

}  // namespace corebay
