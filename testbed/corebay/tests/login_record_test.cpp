// The stand-in's login record as its readers take it, and the replies it reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/gbk.h"
#include "testbed/corebay/login_record.h"
#include "testbed/corebay/login_reply.h"

namespace corebay {
namespace {

// Takes the full width, zero bytes included, so that padding and terminators can be compared as
// well.
std::string field(const TLoginRecord& record, std::size_t offset, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(record.data()) + offset, width);
}

TEST(LoginRecord, FieldsStandAtTheirOffsetsInGbkAndTheRestIsZero) {
  TLoginRecord record;
  // Starts from bytes that are not zero, so a byte FillLoginRecord forgot to clear would show.
  record.fill(0xAA);
  FillLoginRecord(record, "F001", "测试会员一", "张三");

  EXPECT_EQ(field(record, kFirmIdOffset, kFirmIdWidth), "F001            ");
  // Five characters of two GBK bytes each make 10, and the byte after them must be zero.
  EXPECT_EQ(field(record, kFirmNameOffset, 10), platform::toGbk("测试会员一"));
  EXPECT_EQ(record[kFirmNameOffset + 10], 0);
  EXPECT_EQ(field(record, kTraderNameOffset, 5), platform::toGbk("张三") + '\0');
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(record[kLoginRecordSize - 1], 0);
}

TEST(LoginRecord, LongTextIsCutWithoutSplittingACharacter) {
  TLoginRecord record;
  std::string name;
  for (int i = 0; i < 20; ++i) name += "张";  // 40 GBK bytes
  FillLoginRecord(record, "F001", "", name);
  // 15 of the 20 characters remain: 30 bytes in GBK, but 45 here, where the text is UTF-8 with
  // three bytes a character.
  EXPECT_EQ(platform::fromGbk(field(record, kTraderNameOffset, kNameWidth)), name.substr(0, 15 * 3));
}

TEST(LoginReply, ReadsTheFiveFieldsAndRefusesOtherShapes) {
  // The literal is split before each date because \x takes every hex digit that follows, and
  // "\x012026" would be read as one escape.
  const std::string body = platform::toGbk("F001\x01测试会员一\x01张三\x01" "2026-12-12 09:30:00\x01" "2026-12-12");
  const auto reply = ReadLoginReply(body);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->firmId, "F001");
  EXPECT_EQ(reply->firmName, "测试会员一");
  EXPECT_EQ(reply->traderName, "张三");
  EXPECT_EQ(reply->serverTime, *ReadServerTime("2026-12-12 09:30:00"));

  EXPECT_FALSE(ReadLoginReply("F001\x01name").has_value());
  EXPECT_FALSE(ReadLoginReply("F001\x01n\x01t\x01not a time\x01" "2026-12-12").has_value());
  EXPECT_FALSE(ReadServerTime("2026-13-01 09:30:00").has_value());
  EXPECT_FALSE(ReadServerTime("2026-12-12 09:30:00 trailing").has_value());
}

TEST(LoginReply, RefusalIsTheCodeWithTheServersTextNetworkFailuresAreNot) {
  EXPECT_EQ(ReadRefusal("[10001]用户名或密码错误!"), "[10001]用户名或密码错误!");
  // Brackets alone do not make a refusal: here they do not open the text, and in the next line
  // they hold letters instead of a number.
  EXPECT_FALSE(ReadRefusal("连接[<RED>交易服务器</C>]超时").has_value());
  EXPECT_FALSE(ReadRefusal("[abcde]x").has_value());
}

}  // namespace
}  // namespace corebay
