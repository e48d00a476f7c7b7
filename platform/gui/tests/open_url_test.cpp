// Which addresses from a server may be opened in a browser.
#include <gtest/gtest.h>

#include "platform/gui/open_url.h"

namespace platform {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
  const struct {
    const char* url;
    bool opened;
  } cases[] = {{"http://127.0.0.1:8080/netbank?a=1", true},
               {"HTTPS://bank.example/pay", true},
               {"file:///etc/passwd", false},
               {"/usr/bin/xterm", false},
               {"javascript:alert(1)", false},
               {"http:///nohost", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace platform
