/*
 * Checks how TargetAddress::parse splits a URL into scheme, host and port plus a path, first with
 * inputs it completes from defaults, then with inputs it refuses by throwing.
 */
#include "platform/rpc/target_address.h"

#include <gtest/gtest.h>

#include "platform/rpc/remote_error.h"

namespace platform::rpc {
namespace {

// The scheme picks a missing port: mw.example gets 8095 under http and 443 under https.
TEST(TargetAddress, FillsWhatTheAddressLeavesOut) {
  struct Case {
    const char* url;
    const char* schemeHostPort;
    const char* path;
  };
  const Case cases[] = {
      {"http://10.0.0.5:8095/BIN", "http://10.0.0.5:8095", "/BIN"},
      {"10.0.0.5:8095", "http://10.0.0.5:8095", "/BIN"},  // IP and port from a host item
      {"HTTP://mw.example/other", "http://mw.example:8095", "/other"},
      {"https://mw.example/BIN", "https://mw.example:443", "/BIN"},
  };
  for (const auto& c : cases) {
    const TargetAddress address = TargetAddress::parse(c.url);
    EXPECT_EQ(address.schemeHostPort(), c.schemeHostPort) << c.url;
    EXPECT_EQ(address.path, c.path) << c.url;
  }
}

TEST(TargetAddress, RejectsAMissingHostABadPortOrAnotherScheme) {
  // 70000 is above 65535, the highest TCP port; 80x must fail whole, not pass as 80.
  for (const char* url : {"", "http://:8095/BIN", "host:0", "host:70000", "host:80x", "http:///BIN",
                          "ftp://host:8095/BIN", "://host:8095/BIN"})
    EXPECT_THROW(TargetAddress::parse(url), EROException) << url;
}

}  // namespace
}  // namespace platform::rpc
