/*
 * Pins the byte form of a bank message layer by layer: items ended by byte 8, a 100-byte head, a
 * six-byte prefix stating the length, and the key scrambling. The cases compare literal bytes
 * without a connection, so a moved offset or changed padding shows at once. Building and reading
 * are checked separately because they differ: lengths go out left-aligned, yet a reply's length
 * may be padded only on the left.
 */
#include "cashgate/core/bank_message.h"

#include <gtest/gtest.h>

#include "cashgate/core/scramble.h"
#include "platform/core/gbk.h"

namespace cashgate {
namespace {

TEST(BankMessage, RequestHeadAndBodyBytes) {
  // Every item ends with byte 8, the empty one too: 11+1, 4+1, 3+1 and 0+1 bytes make the 22
  // expected in the head.
  const std::string body = buildBody({"CustTradeID", "Memo"}, {"T01", ""});
  EXPECT_EQ(body, "CustTradeID\bMemo\bT01\b\b");
  const BankMsgHead head = buildHeader("90004", body.size(), 2, 1, "0", "ICBC");
  // Positions not replaced below must stay blank, so a field that runs over its width fails the
  // comparison as well.
  std::string expected(100, ' ');
  expected.replace(0, 5, "90004");
  expected.replace(5, 1, "0");      // sub-code, blank-filled to 2
  expected.replace(7, 2, "20");
  expected.replace(41, 2, "22");    // body length, left-aligned
  expected.replace(46, 2, "NN");
  expected.replace(48, 3, "ICB");   // bank id clipped to 3
  expected[56] = '\x02';            // field count as a raw byte
  expected.replace(57, 1, "1");
  expected[75] = '2';
  EXPECT_EQ(std::string(head.data(), head.size()), expected);

  const BankMsgHead manyFields = buildHeader("50003", 0, 200, 1, "000", "");
  // Where char is signed, 200 would read back as -56 without the cast.
  EXPECT_EQ(static_cast<unsigned char>(manyFields[head::FieldCount]), 200);
  EXPECT_EQ(headField(manyFields, head::SubCode, 2), "00");
}

TEST(BankMessage, PrefixWritesTheLengthLeftAligned) {
  const struct {
    size_t payload;
    const char* prefix;
  } cases[] = {{999, "999 20"}, {100, "100 20"}, {9999, "999920"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload);
    EXPECT_EQ(frameMessage(std::string(c.payload, 'x')).substr(0, 6), c.prefix);
  }
  // Four digits cannot say 10000: such a message is refused, never sent mis-framed.
  EXPECT_THROW(frameMessage(std::string(10000, 'x')), FrameError);
}

TEST(BankMessage, ReplyPrefixLengthAllowsLeadingBlanksOnly) {
  const struct {
    const char* prefix;
    int length;  // -1: refused
  } cases[] = {{"008520", 85}, {"  8520", 85}, {"999921", 9999},
               {"85  20", -1}, {"    20", -1}, {"8a  20", -1}, {"-8  20", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    if (c.length < 0) {
      EXPECT_THROW(prefixLength(c.prefix), FrameError);
    } else {
      EXPECT_EQ(prefixLength(c.prefix), static_cast<size_t>(c.length));
    }
  }
}

// The server's bytes are named as text: GBK decoded, the rest escaped.
TEST(BankMessage, ARefusedPrefixShowsItsBytesReadably) {
  // Both bad lengths fill the four-byte field, since GBK takes two bytes for each of these
  // characters. The second literal is split because a hex escape would swallow the digits of "20".
  const struct {
    std::string prefix;
    const char* says;
  } cases[] = {
      {platform::toGbk("长度") + "20", "'长度' is not a valid length"},
      {"1\r\n\xFF" "20", "'1\\x0D\\x0A\\xFF' is not a valid length"},
  };
  for (const auto& c : cases) {
    try {
      prefixLength(c.prefix);
      ADD_FAILURE() << c.says;
    } catch (const FrameError& error) {
      EXPECT_STREQ(error.what(), c.says);
    }
  }
}

TEST(BankMessage, BodyItemsSplitOnByteEightOnly) {
  const std::string body = "A\bB\bline1\r\nline2\b\b";
  EXPECT_EQ(splitBody(body), (std::vector<std::string>{"A", "B", "line1\r\nline2", ""}));
  // The texts without a closing byte 8 and the empty one are where a plain count of separators
  // could part from the split.
  for (const std::string& text : {body, std::string("A\bB"), std::string(), std::string("\b")})
    EXPECT_EQ(countItems(text), splitBody(text).size()) << text;
  // The second group of two items starts at item (2 - 1) * 2 = 2: groups count from one, the last
  // argument from zero.
  EXPECT_EQ(getBodyItem(body, 2, 2, 0), "line1\r\nline2");
  EXPECT_EQ(getBodyItem(body, 2, 2, 1), "");
  EXPECT_EQ(getBodyItem(body, 3, 2, 0), "");  // out of range
  EXPECT_EQ(getBodyItem("", 1, 2, 0), "");
}

TEST(Scramble, KnownVectorsAndTheirInverse) {
  // Byte i is XORed with i mod 7 plus key byte (i + 1) mod key length, the sum taken mod 256.
  const struct {
    // In the second vector byte 1 gets 1 + 0xFF = 0x100, which wraps to 0 and leaves the byte as
    // it was. Its strings are built with a length because a plain literal would end at the first
    // zero byte.
    std::string key, plain, scrambled;
  } cases[] = {
      {std::string(kInitialSessionKey), "ABCDEFGHIJ", "\x71\x76\x78\x73\x70\x7a\x7f\x7e\x78\x7f"},
      {"\xff\xfe", std::string(3, '\0'), std::string("\xfe\x00\x00", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    std::string data = c.plain;
    scrambleData(data, c.key);
    EXPECT_EQ(data, c.scrambled);
    // XOR with the same key stream undoes itself, so one function serves both directions.
    scrambleData(data, c.key);
    EXPECT_EQ(data, c.plain);
  }
  std::string any = "x";
  EXPECT_THROW(scrambleData(any, ""), std::invalid_argument);
}

}  // namespace
}  // namespace cashgate
