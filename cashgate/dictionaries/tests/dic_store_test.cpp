/*
 * Checks the shared dictionary store, the code search over its entries, and the functions that
 * turn an entries text into lines for a pick list. An entries text is made of lines "code TAB
 * name" parted by CR LF. The fixture puts the built-in lists back before and after each store
 * test, because the store outlives the test and a change would otherwise reach the next one. The
 * PickLines tests pass their texts in directly and need no store.
 */
#include "cashgate/dictionaries/dic_store.h"

#include <gtest/gtest.h>

#include "cashgate/dictionaries/builtin_dics.h"
#include "cashgate/dictionaries/dic_list.h"
#include "cashgate/dictionaries/pick_lines.h"

namespace cashgate {
namespace {

class DicStoreTest : public ::testing::Test {
 protected:
  DicStoreTest() { InitBuiltinDics(dicStore()); }
  ~DicStoreTest() override { InitBuiltinDics(dicStore()); }
  DicStore& store = dicStore();
};

TEST_F(DicStoreTest, BuiltInListsKeepTheirOrderAndTexts) {
  const std::vector<std::string> items = store.Items();
  ASSERT_EQ(items.size(), 36u);
  EXPECT_EQ(items.front(), "BusinType=0\t普通转账\r\n1\t外汇业务");
  EXPECT_EQ(items[4], "Area=0\t本地\r\n1\t异地\r\n");
  EXPECT_EQ(items.back(), "AcctType=0\t银行卡\r\n1\t存折 ") << "the trailing blank stays";
}

TEST_F(DicStoreTest, NamesIgnoreCase) {
  EXPECT_EQ(store.Entries("businTYPE"), store.Entries("BusinType"));
  EXPECT_FALSE(store.Entries("Nothing").has_value());
  // The name differs from the built-in one only in case, so the entries are replaced and the count
  // below stays at 36.
  store.AddDic("checkstate", "9\t新");
  EXPECT_EQ(store.Entries("CheckState"), "9\t新");
  EXPECT_EQ(store.Items().size(), 36u);
}

TEST_F(DicStoreTest, AddDicAppendsReplacesAndRemoves) {
  // Empty entries have two outcomes: a name not yet stored is added with an empty text, while the
  // later call on the existing BANKID removes it.
  store.AddDic("BankID", "");
  EXPECT_EQ(store.Entries("BankID"), "") << "an empty new dictionary exists";
  EXPECT_EQ(store.Items().back(), "BankID=");
  store.AddDic("BankID", "001\t工商银行\r\n");
  EXPECT_EQ(store.Entries("bankid"), "001\t工商银行\r\n");
  store.AddDic("BANKID", "");
  EXPECT_FALSE(store.Entries("BankID").has_value()) << "empty entries remove it";
  store.Remove("Area");
  EXPECT_FALSE(store.Entries("Area").has_value());
}

TEST_F(DicStoreTest, FindCodeComparesWholeCodes) {
  // 1021 and 102100 are both beginnings of 10210000, so a search by prefix would wrongly find
  // 102100.
  store.AddDic("Branch", "1021\t短号\r\n10210000\t长号\r\nX\t大写");
  TDicList list;
  const struct {
    const char* dic;
    const char* code;
    bool found;
    const char* name;
  } cases[] = {
      {"CuestType", "01", true, "个人异地"}, {"cuesttype", "1", false, ""},   {"Branch", "10210000", true, "长号"},
      {"Branch", "102100", false, ""},       {"Branch", "x", true, "大写"},    {"Missing", "1", false, ""},
  };
  for (const auto& c : cases) {
    // The old values show which fields FindCode writes. A hit sets ID to -1 and Code as it was
    // asked for, so x stays lower case though the entry holds X.
    TCommonObj obj{7, "old", "old", "old"};
    EXPECT_EQ(list.FindCode(c.dic, c.code, "", obj), c.found) << c.dic << " " << c.code;
    if (c.found) {
      EXPECT_EQ(obj.ID, -1);
      EXPECT_EQ(obj.Code, c.code);
      EXPECT_EQ(obj.Name, c.name);
      EXPECT_EQ(obj.Labl, c.name);
    } else {
      EXPECT_EQ(obj.Name, "old");
    }
  }
  TCommonObj obj{3, "n", "c", "l"};
  EXPECT_TRUE(list.FindID("CuestType", 1, "", obj));
  EXPECT_EQ(obj.Code, "c");
  TDic service;
  EXPECT_EQ(service.GetAuxList(), nullptr) << "no auxiliary list is offered";
}

TEST(PickLines, CodeColumnIsSixBytesWhileTheCodeStaysWhole) {
  const std::vector<PickLine> lines = PickLines("0\t人民币\r\n102100000017\t工商银行北京分行\r\n广东省X\t长中文码\r\n无码行");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].shown, "0     | 人民币");
  EXPECT_EQ(lines[1].shown, "102100| 工商银行北京分行");
  EXPECT_EQ(lines[1].code, "102100000017");
  EXPECT_EQ(lines[2].shown, "广东省| 长中文码") << "six bytes: three characters";
  EXPECT_EQ(lines[2].code, "广东省X");
  EXPECT_EQ(lines[3].shown, "      | 无码行");
  EXPECT_EQ(lines[3].code, "");
  // Two characters of two bytes and the X make five bytes, so one blank fills the column to six.
  EXPECT_EQ(PickLines("01\t甲\r\n广东X\t乙")[1].shown, "广东X | 乙") << "a character never splits";
  EXPECT_EQ(PickLines("1\ta\r\n")[0].shown, "1     | a");
  // The closing CR LF does not start another, empty line.
  EXPECT_EQ(PickLines("1\ta\r\n").size(), 1u);
}

TEST(PickLines, SelectionMatchesTheTrimmedCodeIgnoringCase) {
  const std::vector<PickLine> lines = PickLines("CHN\t中国\r\nHKG\t中国香港\r\n102100000017\t工商");
  EXPECT_EQ(PickSelection(lines, " hkg "), 1);
  EXPECT_EQ(PickSelection(lines, "102100000017"), 2);
  EXPECT_EQ(PickSelection(lines, "102100"), 0) << "no match opens on the first line";
  EXPECT_EQ(PickSelection(lines, ""), 0);
}

TEST(PickLines, PlacementFlipsAboveAndPullsLeft) {
  const struct {
    TDicRect bounds;
    PickPoint at;
  } cases[] = {
      {{100, 200, 121, 21}, {100, 200}},   // room below and right
      {{-5, -3, 121, 21}, {0, 0}},         // never off the top left
      {{900, 200, 121, 21}, {821, 200}},   // ends at the right edge
      {{100, 700, 121, 21}, {100, 539}},   // above the edit: 700 - (140 + 21)
      {{950, 700, 121, 21}, {821, 539}},
  };
  // The list is 203 by 140 on a screen of 1024 by 768. From 900 it would end at 1103, so it moves
  // left to 1024 - 203 = 821; from 700 it would end at 840, so it goes above the edit.
  for (const auto& c : cases) EXPECT_EQ(PickPlacement(c.bounds, 203, 140, 1024, 768), c.at) << c.bounds.Left;
}

}  // namespace
}  // namespace cashgate
