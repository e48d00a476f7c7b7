#include "platform/core/md5.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Md5, KnownDigests) {
  struct Case {
    std::string bytes;
    const char* digest;
  } cases[] = {
      // The test suite of RFC 1321.
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"1234567890123456789012345678901234567890"
       "1234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
      // The padding's block edges: 55 bytes leave room for the length in their block, 56 do not, 64 fill one.
      {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
      {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
      {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
      {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
      {std::string("\0\xFF", 2), "D07D34EFAC6328007AD67C7E0A985E00"},
  };
  for (const Case& c : cases) EXPECT_EQ(md5Hex(c.bytes), c.digest) << c.bytes.size() << " bytes";
}

}  // namespace
}  // namespace platform
