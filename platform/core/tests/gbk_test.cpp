#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
  const std::string text = "确认退出系统吗? abc";
  const std::string gbk = toGbk(text);
  EXPECT_EQ(gbk.substr(0, 2), "\xC8\xB7");  // 确
  EXPECT_EQ(gbk.size(), 2u * 7 + 5);
  EXPECT_EQ(fromGbk(gbk), text);
}

TEST(Gbk, ReplacesWhatItCannotHoldAndReportsIt) {
  std::string reported;
  setProblemReporter([&](const std::string& m) { reported = m; });
  EXPECT_EQ(toGbk("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no GBK form
  EXPECT_EQ(toGbk("x\xE4\xB8" "y"), "x?y");  // a broken sequence takes only its own bytes
  EXPECT_NE(reported.find("GBK cannot hold 1"), std::string::npos);
  EXPECT_EQ(fromGbk("x\xFF" "y"), "x?y");
  // A lead byte without its trail byte takes only itself: the next character stays.
  EXPECT_EQ(fromGbk("a\x81\nb"), "a?\nb");
  EXPECT_EQ(fromGbk("<a>\xB0</a>"), "<a>?</a>");
  EXPECT_EQ(fromGbk("z\xB0"), "z?");
  setProblemReporter(nullptr);
}

TEST(Gbk, WidthAndCutNeverSplitACharacter) {
  struct Case { const char* text; std::size_t max; const char* cut; std::size_t width; };
  const Case cases[] = {
      {"中文", 2, "中", 4},
      {"中文", 3, "中", 4},
      {"a中b", 2, "a", 4},
      {"abc", 10, "abc", 3},
      {"", 5, "", 0},
      {"中", 1, "", 2},
      {"a中b", 3, "a中", 4},
      {"€€€", 2, "€€", 3},      // the euro sign is one GBK byte (0x80)
      {"·é", 3, "·", 4},        // Latin and punctuation GBK holds take two
      {"a\xF0\x9F\x98\x80" "b", 2, "a\xF0\x9F\x98\x80", 3},  // an emoji becomes '?'
      {"ab\xE4\xB8", 5, "ab", 3},  // a cut-off character is never kept
      {"\xE4" "ab", 2, "\xE4" "a", 3},  // a broken character is one '?', the text after it stays
  };
  setProblemReporter([](const std::string&) {});
  for (const Case& c : cases) {
    EXPECT_EQ(gbkCut(c.text, c.max), c.cut) << c.text << " " << c.max;
    EXPECT_EQ(gbkWidth(c.text), c.width) << c.text;
    EXPECT_EQ(gbkWidth(c.text), toGbk(c.text).size()) << c.text;
  }
  setProblemReporter(nullptr);
}

TEST(Gbk, AsciiCaseLeavesOtherBytesAlone) {
  EXPECT_EQ(asciiUpper("trade中z"), "TRADE中Z");
  EXPECT_TRUE(sameTextAscii("Trade", "tRADE"));
  EXPECT_FALSE(sameTextAscii("Trade", "Trades"));
  EXPECT_LT(compareTextAscii("abc", "ABD"), 0);
}

}  // namespace
}  // namespace platform
