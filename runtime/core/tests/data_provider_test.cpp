/*
 * Checks a store of named records: what is set as a string or as a flagged record must come back
 * as text, whatever the case of the letters in the name. Each test builds its own provider, so
 * nothing carries over between them. The caller's variable is checked as closely as the answers.
 */
#include "runtime/core/data_provider.h"

#include <gtest/gtest.h>

namespace {

TEST(DataProvider, StringsIntegersAndPointers) {
  rt::TDataProvider provider;
  int target = 0;
  rt::TDataInfo pointer;
  pointer.Flags = rt::kDataPointer;
  pointer.PtrValue = &target;
  pointer.IntValue = 3;  // ignored: only the string and integer flags count
  provider.SetData("Trade", pointer);
  rt::TDataInfo integer;
  integer.Flags = rt::kDataInteger;
  integer.IntValue = -42;
  provider.SetData("Count", integer);
  provider.SetString("Trade.TraderID", "T001");

  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c : {Case{"Trade", ""}, Case{"count", "-42"}, Case{"TRADE.TRADERID", "T001"}, Case{"None", ""}}) {
    // Starts non-empty, so a lookup that left it alone would fail: both the pointer record and the
    // unknown name must clear it.
    std::string value = "stale";
    provider.GetString(c.name, value);
    EXPECT_EQ(value, c.text) << c.name;
    std::string inPlace = c.name;
    // Name and result are one string here, so the name must be used before the result overwrites
    // it.
    provider.GetString(inPlace, inPlace);
    EXPECT_EQ(inPlace, c.text) << c.name << " in place";
  }

  rt::TDataInfo got;
  ASSERT_TRUE(provider.GetData("trade", got));
  EXPECT_EQ(got.PtrValue, &target);
}

TEST(DataProvider, NamesDifferingInCaseShareOneRecord) {
  rt::TDataProvider provider;
  provider.SetString("ParentHandle", "1");
  provider.SetString("PARENTHANDLE", "2");
  EXPECT_EQ(provider.IndexOf("parenthandle"), 0);
  EXPECT_EQ(provider.IndexOf("Other"), -1);
  std::string value;
  provider.GetString("ParentHandle", value);
  EXPECT_EQ(value, "2");
}

TEST(DataProvider, AbsentNameLeavesDataUntouched) {
  rt::TDataProvider provider;
  rt::TDataInfo data;
  data.IntValue = 7;
  data.StrValue = "mine";
  EXPECT_FALSE(provider.GetData("Missing", data));
  EXPECT_EQ(data.IntValue, 7);
  EXPECT_EQ(data.StrValue, "mine");
}

}  // namespace
