#include "plugins/financing/core/strip_markup.h"

#include <gtest/gtest.h>

namespace loanwell {
namespace {

TEST(StripMarkup, DropsTagsBlanksAndLineBreaks) {
  const struct {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"<BR><RED>连接 失败</C>", " 连接失败"},
      {"a <B>b</F> c", "abc"},
      {"x<BR>y", "x y"},
      {"<br>", " "},
      {"1 < 2", "1< 2"},
      {"tab\tcr\r\nlf", "tabcrlf"},
      {"<$FF0000FF>彩色</C>", "彩色"},
      {"<<B>x", "x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripMarkup(c.text), c.stripped) << c.text;
}

}  // namespace
}  // namespace loanwell
