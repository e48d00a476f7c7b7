// Turning text reply bodies into rows, and the lookups the windows make on them.
#include <gtest/gtest.h>

#include "cashgate/core/requests.h"
#include "cashgate/core/result_format.h"
#include "cashgate/core/tests/bank_test_support.h"

namespace cashgate {
namespace {

using testing::rows;

using testing::BankFolder;

std::string body(std::initializer_list<const char*> items) {
  std::string out;
  for (const char* item : items) out += platform::toGbk(item) + '\b';
  return out;
}

TEST(ReplyRows, FormatModeDecidesHowValuesAreStored) {
  BankFolder bank(testing::bankIniText(
      "", "[MoneyFieldsList]\r\n1=CHANGEMONEY\r\n[DataFieldsList]\r\n1=TRADEDATE\r\n[TimeFieldsList]\r\n1=TRADETIME\r\n"));
  const std::string reply = body({"ChangeMoney", "tradedate", "TradeTime", "Memo", "12345", "20260309", "0930", "备注",
                                  "", "2026030", "093015xx", "x"});
  const struct {
    int mode;
    std::vector<std::vector<std::string>> expected;
  } cases[] = {
      {0, {{"12345", "20260309", "0930", "备注"}, {"", "2026030", "093015xx", "x"}}},
      {1, {{"123.45", "2026-03-09", "0930", "备注"}, {"0", "2026030", "09:30:15", "x"}}},
      {7, {{"123.45", "2026-03-09", "0930", "备注"}, {"0", "2026030", "09:30:15", "x"}}},
      {8, {{"", "", "", ""}, {"", "", "", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TQueryTransferMore request;
    request.FormatMode = c.mode;
    request.LoadResult(reply, 4, true);
    EXPECT_EQ(rows(request.Results), c.expected);
    EXPECT_FALSE(request.Results.controlsDisabled());
  }
}

// Lengths and cuts count the characters of the wire text, GBK bytes: a Chinese
// placeholder in a date or time column is not cut inside a character.
TEST(ResultFormat, DateAndTimeTextsCountWireCharacters) {
  const struct {
    const char* text;
    const char* date;
    const char* time;
  } cases[] = {
      {"20260309", "2026-03-09", "20:26:03"},
      {"2026030915", "2026-03-09", "20:26:03"},
      {"0930", "0930", "0930"},
      {"未知", "未知", "未知"},  // four wire bytes: shorter than both
      {"暂无数据", "暂无-数-据", "暂:无:数"},
      {"2026年03月09日", "2026-年-03", "20:26:年"},
      // A character across a cut goes with the piece it starts in.
      {"1暂无数据", "1暂无-数-据", "1暂:无:数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatDateText(c.text), c.date);
    EXPECT_EQ(FormatTimeText(c.text), c.time);
  }
}

TEST(ReplyRows, LaterPacketsAppendAndBlankBodiesKeepRows) {
  BankFolder bank;
  TQueryTransferMore request;
  request.LoadResult(body({"A", "B", "1", "2"}), 2, true);
  request.LoadResult(body({"A", "B", "3", "4"}), 2, false);
  request.LoadResult("  ", 2, true);
  EXPECT_EQ(rows(request.Results), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));
  EXPECT_EQ(request.Results.fieldDefs()[0].size, 600u);
}

TEST(ReplyRows, ColumnsHoldSixHundredWireBytes) {
  BankFolder bank;
  std::string memo;
  for (int i = 0; i < 300; ++i) memo += "备";  // 600 GBK bytes, 900 in UTF-8
  TQueryTransferMore request;
  request.LoadResult(platform::toGbk("Memo\b" + memo + "\b"), 1, true);
  EXPECT_EQ(rows(request.Results), (std::vector<std::vector<std::string>>{{memo}}));
}

// A bad amount is kept as received and an over-long value is cut to its
// field at a character; the rows go on, and one log line tells of both.
TEST(ReplyRows, UnstorableValuesAreKeptAsWellAsTheyCanBeAndTheRowsGoOn) {
  BankFolder bank(testing::bankIniText("", "[MoneyFieldsList]\r\n1=AMOUNT\r\n"));
  testing::RecordingOwner owner;
  TQueryTransferMore request;
  request.OwnerWnd = &owner;
  request.FormatMode = 1;
  std::string memo = "a", cut = "a";
  for (int i = 0; i < 350; ++i) memo += "备";  // 701 GBK bytes in a field of 600
  for (int i = 0; i < 299; ++i) cut += "备";
  request.LoadResult(body({"Amount", "Memo", "100", memo.c_str(), "abc", "x", "300", "y"}), 2, true);
  EXPECT_EQ(rows(request.Results), (std::vector<std::vector<std::string>>{{"1.00", cut}, {"abc", "x"}, {"3.00", "y"}}));
  ASSERT_EQ(owner.messages.size(), 1u);
  EXPECT_EQ(owner.messages[0].level, 1);
  EXPECT_EQ(owner.messages[0].text.rfind("无法读取 : ", 0), 0u);
  EXPECT_NE(owner.messages[0].text.find("(2)"), std::string::npos);
}

TEST(SysParam, LookupsOverTheParameterRows) {
  BankFolder bank;
  TQuerySysParam request;
  std::string value = "?";
  bool flag = false;
  request.GetParamFlag("PASSWORD", "B01", value, flag);  // no rows yet: flag untouched
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(flag);
  request.LoadResult(body({"OrderCode", "Param", "ProRet", " B01", "password ", "1", "B01", "PASSWORD", "0 ", "999",
                           "IFRATE", " 1 "}),
                     3, true);
  const struct {
    const char* param;
    const char* order;
    const char* value;
    bool flag;
  } cases[] = {{"PASSWORD", "B01", "0", true}, {"ifrate", " 999 ", "1", false}, {"UNIONPAYIN", "B01", "1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    flag = !c.flag;
    request.GetParamFlag(c.param, c.order, value, flag);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(flag, c.flag);
  }
  EXPECT_EQ(request.GetParamValue("Password", "B01"), "1");  // the first match
  EXPECT_EQ(request.GetParamValue("IFRATE", "B01"), "");
}

TEST(IOCommValue, FeeTextFromTheFirstRow) {
  BankFolder bank;
  const struct {
    const char* proRet;
    const char* fee;
  } cases[] = {{"250", "2.50"}, {"5", "0.05"}, {"12.5", "0.13"}, {"abc", "0"}, {"", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proRet);
    TQueryIOCommValue request;
    request.LoadResult(body({"ProRet", c.proRet, "999"}), 1, true);
    EXPECT_EQ(request.GetFeeText(), c.fee);
  }
  TQueryIOCommValue none;
  EXPECT_EQ(none.GetFeeText(), "0");
}

TEST(ResultFormat, MessageTextsFillInTheirArguments) {
  EXPECT_EQ(formatText("已连接%s:%d", {"10.0.0.1", "7001"}), "已连接10.0.0.1:7001");
  EXPECT_EQ(formatText("%s %s %x", {"a"}), "a %s %x");
}

}  // namespace
}  // namespace cashgate
