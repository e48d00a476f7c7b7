/*
 * Checks base64 in both directions: known pairs must encode and decode exactly, and malformed text
 * must give nullopt, not a partial result.
 */
#include "platform/core/base64.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Base64, KnownVectors) {
  struct Case {
    // A std::string, since the last case holds a NUL byte.
    std::string bytes;
    const char* text;
  } cases[] = {
      // The vectors of RFC 4648, then bytes with the high bit set.
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xFF\xFE", 3), "AP/+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(base64Encode(c.bytes), c.text);
    EXPECT_EQ(base64Decode(c.text), c.bytes);
  }
}

TEST(Base64, DecodingSkipsLineBreaksAndRejectsGarbage) {
  EXPECT_EQ(base64Decode(" Zm9v\r\nYmFy\n"), "foobar");
  // A short group, a foreign character, excess padding, and padding anywhere but at the end.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "Zg==Zg==", "=Zg=", "===="})
    EXPECT_EQ(base64Decode(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace platform
