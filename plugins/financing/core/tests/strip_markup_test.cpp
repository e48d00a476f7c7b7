/*
 * Runs StripMarkup over a table of texts, each paired with its exact result.
 */
#include "plugins/financing/core/strip_markup.h"

#include <gtest/gtest.h>

namespace loanwell {
namespace {

// A BR tag in either case, a tab or a CR LF pair becomes one space; other tags vanish. A less-than
// sign that opens no tag stays, as in 1 < 2.
TEST(StripMarkup, DropsTheTagsAndKeepsTheWordsApart) {
  const struct {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"<BR><RED>连接 失败</C>", " 连接 失败"},
      {"Connection refused or unreachable: 127.0.0.1:8095", "Connection refused or unreachable: 127.0.0.1:8095"},
      {"a <B>b</F> c", "a b c"},
      {"x<BR>y", "x y"},
      {"<br>", " "},
      {"1 < 2", "1 < 2"},
      {"tab\tcr\r\nlf", "tab cr lf"},
      {"end\r\n", "end "},
      {"<$FF0000FF>彩色</C>", "彩色"},
      {"<<B>x", "x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripMarkup(c.text), c.stripped) << c.text;
}

}  // namespace
}  // namespace loanwell
