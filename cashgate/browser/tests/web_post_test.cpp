// Where a bank page the server names goes, and with which bytes.
#include <gtest/gtest.h>

#include "cashgate/browser/web_post.h"
#include "platform/core/gbk.h"

namespace cashgate {
namespace {

// The rows fix the edges of the split: a second "?" stays in the data, text without one gives an
// empty address, a trailing one gives empty data but still a result, and only blank text gives
// none.
TEST(SplitWebPost, SplitsAtTheFirstQuestionMarkAndEncodesByPostCode) {
  const struct {
    const char* message;
    const char* postCode;
    std::optional<WebPost> post;
  } cases[] = {
      {"http://bank/sign?a=1&b=张三", "UTF8", WebPost{"http://bank/sign", "a=1&b=张三"}},
      {"http://bank/sign?a=1&b=张三", "utf8", WebPost{"http://bank/sign", "a=1&b=张三"}},
      {"http://bank/sign?a=1&b=张三", "GBK", WebPost{"http://bank/sign", platform::toGbk("a=1&b=张三")}},
      {"http://bank/sign?a=1?b=2", "UTF8", WebPost{"http://bank/sign", "a=1?b=2"}},
      {"a=1&b=2", "UTF8", WebPost{"", "a=1&b=2"}},
      {"http://bank/sign?", "UTF8", WebPost{"http://bank/sign", ""}},
      {"   ", "UTF8", std::nullopt},
      {"", "UTF8", std::nullopt},
  };
  // All rows fail at this one line, so the message names the row.
  for (const auto& c : cases) EXPECT_EQ(SplitWebPost(c.message, c.postCode), c.post) << c.message << " " << c.postCode;
}

}  // namespace
}  // namespace cashgate
