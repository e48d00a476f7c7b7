/*
 * Checks what the skin service answers for colours and styles read from a Skin.xml in a temporary
 * folder. The fixture writes the file, then builds the service, whose reports are collected in
 * errors. The tests pass a default with each key, so getting it back shows that an entry was not
 * found or could not be used. The last test writes files of its own to cover a missing file, an
 * unmatched scheme and broken XML.
 */
#include "shell/core/skin_service.h"

#include "platform/core/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace shell {
namespace {

using platform::testing::TempFolder;

// ID, Value and RGB are written in capitals on purpose: attribute names match in either case,
// while the ids they hold must be lower case.
const char* const kSkin = R"(<?xml version="1.0"?>
<skins>
  <scheme id="blue">
    <color id="dialog.frame" value="clRed"/>
  </scheme>
  <scheme ID="default">
    <color id="dialog.frame" value="$00FF00"/>
    <color id="dialog.frame" value="clBlack"/>
    <color id="named" value="clWhite"/>
    <color id="decimal" Value="255"/>
    <color id="system" value="clBtnFace"/>
    <color id="red" rgb="255,0,0"/>
    <color id="blue" RGB="0,0,255"/>
    <color id="wrapped" rgb="300,0,0"/>
    <color id="leading.comma" rgb=",0,128,0"/>
    <color id="short" rgb="17"/>
    <color id="empty.rgb" rgb=""/>
    <color id="bare"/>
    <color id="Capital.Id" value="clRed"/>
    <color id="typo" value="clReed"/>
    <style id="common.kxbutton.height" value="30"/>
    <style id="no.value"/>
    <style id="bad.style" value="tall"/>
    <other id="ignored" value="clRed"/>
  </scheme>
</skins>)";

class SkinServiceTest : public ::testing::Test {
 protected:
  // The order of these members matters: the folder must exist before the file is written, and both
  // the file and errors must be ready before skin is built.
  TempFolder folder;
  // The comma expression makes the write part of member initialisation; the flag itself is always
  // true.
  const bool written = (platform::testing::writeBytes(folder / "Skin.xml", kSkin), true);
  std::vector<std::string> errors;
  TSkinService skin{folder.path().string() + "/", [this](const std::string& e) { errors.push_back(e); }};
};

TEST_F(SkinServiceTest, ColourTableOfTheDefaultScheme) {
  const platform::TColor def = 0x123456;
  // Red sits in the low byte, so 255,0,0 gives 0x0000FF. An empty leading part is skipped:
  // ",0,128,0" reads as 0,128,0 and gives 0x008000. A lone 17 fills red and leaves the rest zero.
  const struct {
    const char* key;
    platform::TColor expected;
  } cases[] = {
      {"Dialog.Frame", 0x00FF00},        // key lower-cased; first entry wins; other scheme ignored
      {"named", platform::clWhite},
      {"decimal", 255},
      {"system", platform::clBtnFace},
      {"red", 0x0000FF},
      {"blue", 0xFF0000},
      {"wrapped", 0x00002C},             // low 8 bits of each part
      {"leading.comma", 0x008000},
      {"short", 17},
      {"empty.rgb", 0},
      {"bare", 0},
      {"capital.id", def},              // an id written with capitals is never found
      {"Capital.Id", def},
      {"ignored", def},
      {"missing", def},
  };
  for (const auto& c : cases) EXPECT_EQ(skin.GetColor(c.key, def), c.expected) << c.key;
  // Missing keys and entries without a value are not errors; only unreadable values are reported.
  EXPECT_TRUE(errors.empty());
}

TEST_F(SkinServiceTest, BadValueFallsBackToTheDefaultAndIsReported) {
  EXPECT_EQ(skin.GetColor("typo", platform::clGray), platform::clGray);
  EXPECT_EQ(skin.GetStyle("bad.style", 23), 23);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("clReed"), std::string::npos);
}

TEST_F(SkinServiceTest, StylesReadOnlyTheirValue) {
  EXPECT_EQ(skin.GetStyle("common.kxbutton.height", 23), 30);
  // A style without a value gives the default, unlike the colour "bare", which gives 0.
  EXPECT_EQ(skin.GetStyle("no.value", 23), 23);
  EXPECT_EQ(skin.GetStyle("dialog.frame", 23), 23);  // a colour is not a style
}

TEST(SkinServiceFile, MissingFileOrSchemeAnswersDefaultsAndBrokenXmlNamesTheFile) {
  TempFolder folder;
  const std::string path = folder.path().string() + "/";
  EXPECT_EQ(TSkinService(path, {}).GetColor("dialog.frame", 7), 7u);

  platform::testing::writeBytes(folder / "Skin.xml", R"(<skins><scheme id="Default"><color id="a" value="1"/></scheme></skins>)");
  EXPECT_EQ(TSkinService(path, {}).GetColor("a", 7), 7u);  // scheme ids must be lower case

  // The unclosed elements make the constructor itself throw, so FAIL is reached only if the file
  // was accepted.
  platform::testing::writeBytes(folder / "Skin.xml", "<skins><scheme id=\"default\">");
  try {
    TSkinService broken(path, {});
    FAIL() << "a broken Skin.xml was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Skin.xml"), std::string::npos);
  }
}

}  // namespace
}  // namespace shell
