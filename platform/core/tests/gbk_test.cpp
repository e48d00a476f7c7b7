#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>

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

TEST(Gbk, QuotedBytesShowTheirTextAndEscapeWhatIsNone) {
  std::string reported;
  setProblemReporter([&](const std::string& m) { reported = m; });
  const struct {
    std::string gbk;
    const char* quoted;
  } cases[] = {
      {toGbk("长度 12"), "长度 12"},
      {"1\r\n\t\x7F", "1\\x0D\\x0A\\x09\\x7F"},
      {std::string("A\0B", 3), "A\\x00B"},
      {"\xFF" "9", "\\xFF9"},
      // A lead byte without a trail byte stands alone; the next character stays.
      {"\x81 x", "\\x81 x"},
      {toGbk("码") + "\xB0", "码\\xB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(quotedGbk(c.gbk), c.quoted);
  EXPECT_EQ(reported, "");
  setProblemReporter(nullptr);
}

// The system's converter driven directly, one unit at a time: the reference
// the table-driven decoder must match byte for byte. A unit iconv refuses
// becomes one '?' and spans two bytes when its second byte could trail a lead.
std::string referenceFromGbk(std::string_view gbk, std::size_t& lost) {
  static const iconv_t cd = iconv_open("UTF-8", "GBK");
  std::string out;
  lost = 0;
  char* src = const_cast<char*>(gbk.data());
  std::size_t left = gbk.size();
  while (left > 0) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[4096];
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    const bool stopped = iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) && errno != E2BIG;
    out.append(buffer, dst - buffer);
    if (!stopped) continue;
    const auto lead = static_cast<unsigned char>(src[0]);
    const auto trail = left > 1 ? static_cast<unsigned char>(src[1]) : 0;
    const std::size_t skip = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 1;
    src += skip;
    left -= skip;
    out.push_back('?');
    ++lost;
  }
  return out;
}

// Every byte alone and every two-byte sequence, each by itself and between
// ASCII bytes the word-at-a-time fast path reads; then all of them end to end,
// so the runs between them start at every alignment.
TEST(Gbk, DecodesEveryByteSequenceAsTheSystemConverterDoes) {
  std::size_t reportedLoss = 0;
  setProblemReporter([&](const std::string& m) { reportedLoss += std::stoul(m.substr(m.find(": ") + 2)); });
  std::string all;
  std::size_t expectedLoss = 0;
  for (unsigned first = 0; first < 0x100; ++first)
    for (int second = -1; second < 0x100; ++second) {
      std::string sequence(1, static_cast<char>(first));
      if (second >= 0) sequence.push_back(static_cast<char>(second));
      for (const std::string& text : {sequence, "abcdefgh" + sequence + "z"}) {
        std::size_t lost = 0;
        const std::string expected = referenceFromGbk(text, lost);
        reportedLoss = 0;
        ASSERT_EQ(fromGbk(text), expected) << std::hex << first << " " << second;
        ASSERT_EQ(reportedLoss, lost) << std::hex << first << " " << second;
      }
      all += sequence;
    }
  reportedLoss = 0;
  EXPECT_EQ(fromGbk(all), referenceFromGbk(all, expectedLoss));
  EXPECT_EQ(reportedLoss, expectedLoss);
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
