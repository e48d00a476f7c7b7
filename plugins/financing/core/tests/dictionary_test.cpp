/*
 * Loads the plug-in's dictionary through its four readers, for texts, dict items, grids and
 * function codes, mostly from one XML fixture held in memory. The tests pin down how codes are
 * matched, which entry wins, what a bad value turns into, how long texts are cut and what a failed
 * load says. One test writes a document out and loads it again, and the last reads the shipped
 * file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/gbk.h"
#include "platform/core/string_list.h"
#include "platform/core/tests/temp_folder.h"
#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/core/function_code_xml.h"
#include "plugins/financing/core/grid_xml.h"
#include "plugins/financing/core/xml_attributes.h"

namespace loanwell {
namespace {

using platform::testing::readBytes;
using platform::testing::TempFolder;
using platform::testing::writeBytes;

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Any root name; the same code in both text sections; a key given twice.
const std::string kFixture = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Anything>
  <String>
    <I Code="Message"><E Code="m1070" Desc="from String"/><E Code="m1071" Desc="only in String"/></I>
  </String>
  <Dict>
    <I Code="message" AllowEdit="True">
      <E Code="m1070" Desc="first"/>
      <E Code=" M1070 " Desc=" last "/>
      <E Code="flag" Desc="True"/><E Code="zero" Desc="0"/><E Code="n" Desc="42"/><E Code="bad" Desc="x"/>
    </I>
    <I Code="TRADETYPE" AllowEdit=""><E Code=" A " Desc=" 即期 "/><E Code="B" Desc="挂牌"/></I>
  </Dict>
  <Grid>
    <I Code="G1">
      <F FieldName="price" FieldDesc="price(元)" Visible="true" SysVisible="1" ColWidth="120" FieldType="2" Alignment="0"/>
      <F FieldName="b" Visible="yes" FieldType="77" ColWidth="wide"/>
      <F FieldName="c" FieldDesc="DESC" ColFilter="TRUE" FieldType="7"/>
    </I>
  </Grid>
  <FunctionCode><I Code="F"><E FunctionCode="f1" FormCaption="  窗口  " GridID="g1"/></I></FunctionCode>
</Anything>
)XML";

// The name stands in for a file path in the messages of failed loads.
TDictionaryBytes fixture(const std::string& bytes = kFixture) { return {bytes, "fixture.dat"}; }

TEST(Dictionary, TextLookupsFollowTheFilesRules) {
  const TStringXML dictionary(fixture(), nullptr);
  // The entry's code is matched trimmed and without regard to case, so \" M1070 \" answers m1070
  // and wins as the later one. The text itself keeps its blanks.
  EXPECT_EQ(dictionary.GetValue("MESSAGE", "m1070", "?"), " last ") << "the Dict item first, its last entry";
  EXPECT_EQ(dictionary.GetValue("Message", "m1071", "?"), "?") << "the String item is never reached";
  EXPECT_EQ(dictionary.GetValue("Missing", "m1070", "dflt"), "dflt");
  EXPECT_EQ(dictionary.GetValue(" Message", "m1070", "dflt"), "dflt") << "item codes are not trimmed";
  EXPECT_FALSE(dictionary.HasItem("   "));
  EXPECT_TRUE(dictionary.GetBool("Message", "flag", false));
  EXPECT_FALSE(dictionary.GetBool("Message", "zero", true));
  // \"x\" is neither a flag nor a number, so the caller's default comes back, here and in GetInt
  // below.
  EXPECT_TRUE(dictionary.GetBool("Message", "bad", true));
  EXPECT_EQ(dictionary.GetInt("Message", "n", 0), 42);
  EXPECT_EQ(dictionary.GetInt("Message", "bad", 7), 7);

  const TDictInfo* item = nullptr;
  ASSERT_TRUE(dictionary.FindItem("message", item));
  EXPECT_TRUE(item->AllowEdit);
  // Both m1070 entries count: lookups use the later one, but the item keeps all six.
  EXPECT_EQ(item->Count, 6);
  platform::StringList codes, descs, pairs;
  // Unlike GetValue, the list calls give codes and texts trimmed.
  dictionary.GetValues("TradeType", &codes, &descs);
  EXPECT_EQ(codes.lines(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(descs.lines(), (std::vector<std::string>{"即期", "挂牌"}));
  dictionary.GetPairs("TRADETYPE", pairs);
  EXPECT_EQ(pairs.lines(), (std::vector<std::string>{"A=即期", "B=挂牌"}));
}

TEST(Dictionary, DictAloneHasNoStringItemsAndTextsAreWordReplaced) {
  const TDictXML dict(fixture(), [](const std::string& text) { return text == "first" ? "replaced" : text; });
  EXPECT_EQ(dict.Count(), 2);
  // Index 0 is the first m1070 entry, which a lookup by code would pass over for the later one.
  EXPECT_EQ(dict.Item(0)->Items[0].Desc, "replaced");
}

TEST(Dictionary, GridColumnsTakeTheirDefaultsFlagsAndUpperCase) {
  // The function knows only the upper-cased text, so a replaced result proves that upper-casing
  // comes first.
  TGridXML grids(fixture(), [](const std::string& text) { return text == "PRICE(元)" ? "价格(元)" : text; });
  TGridInfo* grid = nullptr;
  ASSERT_TRUE(grids.FindGrid("g1", grid));
  ASSERT_EQ(grid->Count, 3);
  const TGridColumnItem& price = grid->Items[0];
  EXPECT_EQ(price.FieldName, "PRICE");
  EXPECT_EQ(price.FieldDesc, "价格(元)") << "upper-cased, then replaced";
  EXPECT_TRUE(price.Visible);
  EXPECT_TRUE(price.SysVisible);
  EXPECT_EQ(price.ColWidth, 120);
  EXPECT_EQ(price.FieldType, TGridFieldType::ftFloat);
  EXPECT_EQ(price.Alignment, 0);

  const TGridColumnItem& b = grid->Items[1];
  EXPECT_FALSE(b.Visible) << "\"yes\" is no flag";
  EXPECT_EQ(b.ColWidth, 80) << "not a number";
  EXPECT_EQ(b.FieldSize, 30);
  EXPECT_EQ(b.Alignment, 2);
  // 77 matches no field type and falls back to a string, whereas 2 and 7 above and below are taken
  // as given.
  EXPECT_EQ(b.FieldType, TGridFieldType::ftString);
  EXPECT_TRUE(grid->Items[2].ColFilter);
  EXPECT_EQ(grid->Items[2].FieldType, TGridFieldType::ftDateTime);
  // A blank code finds no grid, just as HasItem refuses one.
  EXPECT_FALSE(grids.FindGrid(" ", grid));
}

// The limit is 100 bytes counted in GBK, where 融 and é take 2 each. Fifty 融 fill it exactly; after
// an \"A\" only 49 fit, making 99, since one more would give 101; é and 98 letters make 100.
TEST(Dictionary, LongTextsAreCutAtACharacterBoundaryAndOnlyAsciiIsUpperCased) {
  const struct {
    std::string desc;
    std::string expected;
  } cases[] = {
      {repeat("融", 60), repeat("融", 50)},
      {"a" + repeat("融", 60), "A" + repeat("融", 49)},
      {"é" + repeat("x", 120), "é" + repeat("X", 98)},
  };
  for (const auto& c : cases) {
    const std::string xml = "<R><Grid><I Code=\"G\"><F FieldDesc=\"" + c.desc + "\"/></I></Grid></R>";
    TGridXML grids(fixture(xml), nullptr);
    const std::string desc = grids.Item(0)->Items[0].FieldDesc;
    EXPECT_EQ(desc, c.expected);
    EXPECT_LE(platform::gbkWidth(desc), 100u);
  }
}

TEST(Dictionary, FailuresNameTheFileAndWhatIsWrong) {
  TempFolder folder;
  const std::string missing = (folder / "Loanwell.dat").string();
  // An AllowEdit of \"yes\" fails the load, though an empty one passes in the fixture and a
  // column's Visible=\"yes\" merely counts as false.
  const struct {
    const char* what;
    std::function<void()> load;
    std::string text;
  } cases[] = {
      {"missing file", [&] { TStringXML d(missing, nullptr); }, missing + "文件没有找到!"},
      {"not XML", [] { TStringXML d(fixture("<R><Dict>"), nullptr); }, "配置文件[fixture.dat]已损坏"},
      {"bad AllowEdit", [] { TGridXML d(fixture(R"(<R><Grid><I Code="G" AllowEdit="yes"/></Grid></R>)"), nullptr); },
       "AllowEdit值'yes'"},
  };
  for (const auto& c : cases) {
    try {
      c.load();
      // Reached only if the load did not throw; an exception of another type leaves the loop and
      // fails the test.
      ADD_FAILURE() << c.what << " loaded";
    } catch (const EDictionaryError& error) {
      EXPECT_NE(std::string(error.what()).find(c.text), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

TEST(Dictionary, FunctionCodesAreKeptWithTheirRules) {
  const TFunctionCodeXML codes(fixture(), nullptr);
  ASSERT_EQ(codes.Count(), 1);
  // The function code and grid ID are upper-cased; the caption is only trimmed.
  EXPECT_EQ(codes.Item(0)->Items[0].FunctionCode, "F1");
  EXPECT_EQ(codes.Item(0)->Items[0].FormCaption, "窗口");
  EXPECT_EQ(codes.Item(0)->Items[0].GridID, "G1");
}

TEST(Dictionary, SaveAsWritesTheWholeDocumentWithCrLf) {
  TempFolder folder;
  const std::string file = (folder / "in.dat").string();
  // The input is GBK with bare LF line ends, and Memo holds a line break written as a character
  // reference.
  writeBytes(file, platform::toGbk("<?xml version=\"1.0\" encoding=\"GBK\"?>\n<R>\n<Grid><I Code=\"G\"><F FieldDesc=\"价格\" Memo=\"a&#10;b\"/></I></Grid>\n</R>\n"));
  TGridXML grids(file, nullptr);
  const std::string copy = (folder / "copy.dat").string();
  grids.SaveAs(copy);
  const std::string bytes = readBytes(copy);
  EXPECT_NE(bytes.find("encoding=\"GBK\""), std::string::npos);
  EXPECT_NE(bytes.find(platform::toGbk("价格")), std::string::npos);
  // A CR pair would mean that line ends were converted twice.
  EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    EXPECT_EQ(bytes[at - 1], '\r') << "at " << at;
  const TGridXML again(copy, nullptr);
  EXPECT_EQ(again.Item(0)->Items[0].FieldDesc, "价格");
  // XML reads a raw line break in an attribute as a blank, so getting LF back shows that it was
  // saved as a reference.
  EXPECT_EQ(TextAttribute(again.Item(0)->Node.first_child(), "Memo"), "a\nb");
}

TEST(Dictionary, TheShippedFileHoldsWhatThePlugInReads) {
  const TStringXML texts(SHIPPED_DICTIONARY, nullptr);
  // A missing code gives back the empty default, so one comparison catches both a missing and an
  // empty text.
  for (int code = 1070; code <= 1082; ++code)
    EXPECT_NE(texts.GetValue("Message", "m" + std::to_string(code), ""), "") << code;
  EXPECT_NE(texts.GetValue("Values", "v1002", ""), "");
  platform::StringList menus;
  texts.GetDescList("GridMenus", menus);
  EXPECT_EQ(menus.count(), 9u);
  // The grids are built from it in the grid builder's tests.
}

}  // namespace
}  // namespace loanwell
