/*
 * Checks how the plug-in's settings, files, words and dictionary are put together from several
 * places. The first tests build TConfig, TPathsClass and TWordReplaceClass straight over temporary
 * folders. The later ones go through TSelfParams on a PluginHost, where the login and the
 * dictionary must be in place before the object is made: the login names the user tree, and
 * without a dictionary the construction fails. Log lines are queued, so they are flushed before
 * the log file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/core/format.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/tests/plugin_host.h"

namespace loanwell {
namespace {

namespace fs = std::filesystem;
using platform::testing::readBytes;
using platform::testing::TempFolder;
using platform::testing::writeBytes;

// Config.ini text for one value of a key, or no file.
std::optional<std::string> configWith(const char* line) {
  if (!line) return std::nullopt;
  return std::string("[Config]\r\n") + line + "\r\n";
}

TEST(Params, ConfigIniReadsTheUserTreeFirstThenTheDefaultTreeThenTheBuiltInValue) {
  // Each row is one pair of files. With 0 in the default tree and True in the user tree the answer
  // is false, since the user's text is no integer; 2 counts as true because it is not zero; with
  // neither file the built-in true remains.
  const struct {
    const char* defaultLine;
    const char* userLine;
    bool autoQuery;
  } cases[] = {
      {nullptr, nullptr, true},
      {"AutoQuery=0", "AutoQuery=1", true},
      {"AutoQuery=1", "AutoQuery=0", false},
      {"AutoQuery=0", nullptr, false},
      {"AutoQuery=0", "AutoQuery=True", false},  // not an integer: the layer below answers
      {nullptr, "AutoQuery=2", true},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    if (auto text = configWith(c.defaultLine)) writeBytes(folder / "default.ini", *text);
    if (auto text = configWith(c.userLine)) writeBytes(folder / "user.ini", *text);
    const TConfig config((folder / "default.ini").string(), (folder / "user.ini").string());
    EXPECT_EQ(config.AutoQuery, c.autoQuery) << (c.defaultLine ? c.defaultLine : "-") << " / "
                                              << (c.userLine ? c.userLine : "-");
    EXPECT_EQ(config.OperationTCPManagerMask, "Operation");
  }
}

TEST(Params, ConfigIniKeepsTheGroupDefaultsAndWritesOnlyTheUserFile) {
  TempFolder folder;
  writeBytes(folder / "default.ini", platform::toGbk("[Config]\r\nTradeTCPManagerMask=交易\r\n"));
  TConfig config((folder / "default.ini").string(), (folder / "user.ini").string());
  // The default file names only the trade group, so the other masks keep their built-in texts.
  EXPECT_EQ(config.TradeTCPManagerMask, "交易");
  EXPECT_EQ(config.MarketTCPManagerMask, "Market");
  EXPECT_EQ(config.FTPTCPManagerMask, "FTP");
  ASSERT_TRUE(config.WriteBool("Config", "AutoQuery", false));
  EXPECT_EQ(readBytes(folder / "default.ini"), platform::toGbk("[Config]\r\nTradeTCPManagerMask=交易\r\n"));
  EXPECT_FALSE(TConfig((folder / "default.ini").string(), (folder / "user.ini").string()).AutoQuery);
}

TEST(Params, TheDataFileIsTheUserTreesCopyWhenItHasOne) {
  // The user's copy wins whenever it exists; with neither copy the path still names the default
  // tree.
  const struct {
    bool inDefault, inUser;
    const char* tree;
  } cases[] = {{true, true, "user"}, {true, false, "default"}, {false, true, "user"}, {false, false, "default"}};
  for (const auto& c : cases) {
    TempFolder folder;
    TPathsClass paths((folder / "base").string() + "/", "Loanwell");
    // One root is given with a trailing separator and one without, and both must lead to paths
    // with single separators.
    paths.SetRoots((folder / "default").string(), (folder / "user").string() + "/");
    if (c.inDefault) writeBytes(folder / "default/Loanwell/Loanwell.dat", "d");
    if (c.inUser) writeBytes(folder / "user/Loanwell/Loanwell.dat", "u");
    // A blank name stands for the plug-in's own Loanwell.dat. Other.dat is in neither tree, so the
    // default tree answers for it.
    EXPECT_EQ(paths.GetDataFile(" "), (folder / c.tree / "Loanwell" / "Loanwell.dat").string());
    EXPECT_EQ(paths.GetDataFile("Other.dat"), (folder / "default/Loanwell/Other.dat").string());
    // Nothing in the test makes these folders: the paths object has to create them in the user
    // tree.
    for (const char* sub : {"Bak", "Resource", "Report", "Lang", "Data", "Logs", "Temp"})
      EXPECT_TRUE(fs::is_directory(folder / "user/Loanwell" / sub)) << sub;
  }
}

TEST(Params, TheWordReplacementPrefersThePlugInsOwnLines) {
  TempFolder plugin, host;
  writeBytes(plugin / "WordList.ini", platform::toGbk("[WordList]\r\n仓单=仓单(插件)\r\n"));
  writeBytes(host / "WordList.ini",
             platform::toGbk("[WordList]\r\n仓单=仓单(主程序)\r\n空=\r\n[VagueList]\r\nB=x\r\n"));
  const TWordReplaceClass words(plugin.path().string() + "/", host.path().string() + "/");
  // 仓单 is in both files and the plug-in's line wins. A WordList entry matches a whole word: 空
  // alone turns empty, but in 空b it stays and just the b is replaced. VagueList works inside a
  // word and ignores case, so B=x turns abc into axc.
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {{"仓单", "仓单(插件)"}, {"", ""}, {"  ", "  "}, {"abc", "axc"}, {"空b", "空x"}};
  for (const auto& c : cases) EXPECT_EQ(words.Replace(c.word), c.shown) << c.word;
}

// Gives each test a host of its own, whose destructor releases the process-wide parameters so that
// none carry over.
class SelfParams : public ::testing::Test {
 protected:
  testing::PluginHost host_;
};

TEST_F(SelfParams, BuildsBothTreesAndAnswersTextsSwitchesAndTheLogFile) {
  host_.installDictionary(R"(<R><String>
    <I Code="Message"><E Code="m1070" Desc="确认?"/><E Code="m1071" Desc="  "/></I>
    <I Code="Values"><E Code="v1002" Desc="%s:%d"/></I></String></R>)");
  host_.login("trader1", "pw", "F001");
  fs::create_directories(host_.path("Users/trader1/Loanwell"));
  writeBytes(host_.path("Users/trader1/Loanwell/Config.ini"), "[Switches]\r\nSwitch0=0\r\nSwitch3=1\r\n");

  const TSelfParams params(&host_.host(), std::make_shared<TUserClass>(), nullptr);
  EXPECT_EQ(params.Message->GetMessage("m1070"), "确认?");
  EXPECT_EQ(params.Message->GetMessage("m1071"), "m1071") << "blank text";
  EXPECT_EQ(params.Message->GetMessage("m1099"), "m1099") << "no text";
  EXPECT_EQ(params.Values->GetValue("v1002"), "%s:%d");
  EXPECT_FALSE(params.GetSwitch(0));
  EXPECT_TRUE(params.GetSwitch(3));
  // A switch with no line and an index below zero both read as off, without an error.
  EXPECT_FALSE(params.GetSwitch(9));
  EXPECT_FALSE(params.GetSwitch(-1));
  EXPECT_TRUE(params.Config->AutoQuery);
  for (const char* tree : {"Plugins/Loanwell/Logs", "Users/trader1/Loanwell/Temp"})
    EXPECT_TRUE(fs::is_directory(host_.path(tree))) << tree;
  EXPECT_EQ(fs::path(params.Logs.FileName).parent_path(), host_.path("Plugins/Loanwell/Logs"));
  EXPECT_EQ(fs::path(params.Logs.FileName).extension(), ".Log");
}

// The widths of the grid's columns, "-" when the dictionary has no such grid.
std::string columnWidths(const TGridXML& grids, const char* id) {
  TGridInfo* grid = nullptr;
  if (!grids.FindGrid(id, grid)) return "-";
  std::string widths;
  // A column without ColWidth still has a width: the shipped G1 below reads 70 80 although only
  // its first column states one.
  for (const TGridColumnItem& column : grid->Items) widths += (widths.empty() ? "" : " ") + std::to_string(column.ColWidth);
  return widths;
}

TEST(UserDictionary, ACopyThatIsDamagedOrOlderOrLacksGridsLeavesTheShippedTextsAndGridsReadable) {
  constexpr const char* kOwnG1 = R"(<I Code="G1"><F FieldName="A" ColWidth="55"/></I>)";
  // Each row is one user copy laid over the same shipped dictionary. A damaged copy is dropped as
  // a whole, which leaves the shipped widths 70 80 and 90. In the last row the copy's G1 has one
  // column of 55 and is used, while its g2 has no columns, so the shipped G2 with 90 is taken and
  // logged.
  const struct {
    const char* name;
    std::string userCopy;
    const char* m1070;  // the user copy's where it has one
    bool damaged;       // logged and shown as a warning
    const char* g1;     // column widths: the copy's grid where it has one with columns
    const char* g2;
    const char* lacking;  // the grids logged as taken from the shipped file; none: nothing told
    int lacked;           // and told
  } cases[] = {
      {"damaged", "<R><String><I Code=\"Message\">", "新", true, "70 80", "90", nullptr, 0},
      {"older", std::string(R"(<R><String><I Code="Message"><E Code="m1070" Desc="旧"/></I></String><Grid>)") + kOwnG1 +
                    R"(<I Code="G2"><F FieldName="C" ColWidth="60"/></I></Grid></R>)",
       "旧", false, "55", "60", nullptr, 0},
      {"lacking one grid", std::string("<R><Grid>") + kOwnG1 + "</Grid></R>", "新", false, "55", "90", "G2", 1},
      {"lacking all grids", R"(<R><String><I Code="Message"><E Code="m1070" Desc="旧"/></I></String></R>)", "旧",
       false, "70 80", "90", "G1,G2", 2},
      {"a grid without columns", std::string("<R><Grid>") + kOwnG1 + R"(<I Code="g2"/></Grid></R>)", "新", false, "55",
       "90", "G2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::PluginHost host;
    host.installDictionary(R"(<R><String>
      <I Code="Message"><E Code="m1070" Desc="新"/><E Code="m1084" Desc="%s查询失败,不能申请"/></I>
      <I Code="Values"><E Code="v1002" Desc="%s:%d"/></I></String>
      <Grid><I Code="G1"><F FieldName="A" ColWidth="70"/><F FieldName="B"/></I>
        <I Code="G2"><F FieldName="C" ColWidth="90"/></I></Grid></R>)");
    host.login("trader1", "pw", "F001");
    fs::create_directories(host.path("Users/trader1/Loanwell"));
    writeBytes(host.path("Users/trader1/Loanwell/Loanwell.dat"), c.userCopy);
    SharedHost().Host = &host.host();

    const TSelfParams params(&host.host(), std::make_shared<TUserClass>(), nullptr);
    EXPECT_EQ(params.Message->GetMessage("m1070"), c.m1070);
    // No user copy has m1084 or v1002, so these come from the shipped file text by text, even
    // beside a copy whose own m1070 wins.
    EXPECT_EQ(params.Message->GetMessage("m1084"), "%s查询失败,不能申请");
    EXPECT_EQ(params.Values->GetValue("v1002"), "%s:%d");
    EXPECT_EQ(columnWidths(*params.GridXML, "G1"), c.g1);
    EXPECT_EQ(columnWidths(*params.GridXML, "G2"), c.g2);
    GetSysLogManager().Flush();
    const std::string log = platform::fromGbk(readBytes(params.Logs.FileName));
    const std::string userCopy = host.path("Users/trader1/Loanwell/Loanwell.dat").string();
    EXPECT_EQ(log.find("用户配置文件[" + userCopy + "]不可用,改用默认配置文件[") != std::string::npos, c.damaged) << log;
    const auto warnings = host.dialogs.messages(platform::DialogKind::Warning);
    EXPECT_EQ(warnings, c.damaged ? std::vector<std::string>{platform::Format(kDamagedUserDictionaryText, userCopy)}
                                  : std::vector<std::string>{});
    // Where nothing is lacking, the bare phrase is sought instead, so a line about any grid at all
    // would fail the row.
    const std::string lacking = c.lacking ? "用户配置文件[" + userCopy + "]缺少表格[" + c.lacking + "]" : "缺少表格";
    EXPECT_EQ(log.find(lacking) != std::string::npos, c.lacking != nullptr) << log;
    EXPECT_EQ(host.dialogs.messages(platform::DialogKind::Info),
              c.lacking ? std::vector<std::string>{platform::Format(kUserDictionaryLacksGridsText, userCopy, c.lacked)}
                        : std::vector<std::string>{});
  }
}

TEST_F(SelfParams, SwitchZeroIsOnWithoutAnyConfigIni) {
  host_.installDictionary();
  host_.login("trader1", "pw", "F001");
  const TSelfParams params(&host_.host(), std::make_shared<TUserClass>(), nullptr);
  // Switch 0 differs from switch 1 here: with no line for either, the first is on and the second
  // off.
  EXPECT_TRUE(params.GetSwitch(0));
  EXPECT_FALSE(params.GetSwitch(1));
}

TEST_F(SelfParams, AMissingDictionaryNamesTheDefaultTreesFileAndTheNextRequestTriesAgain) {
  host_.login("trader1", "pw", "F001");
  SharedHost().Host = &host_.host();
  try {
    GetSelfParams();
    FAIL() << "made without a dictionary";
  } catch (const EDictionaryError& error) {
    EXPECT_EQ(std::string(error.what()), host_.path("Plugins/Loanwell/Loanwell.dat").string() + "文件没有找到!");
  }
  host_.installDictionary();
  // The failed attempt must leave no half-made object behind: this call has to start over and read
  // the file just installed.
  EXPECT_EQ(GetSelfParams().Message->GetMessage("m1080").empty(), false);
}

}  // namespace
}  // namespace loanwell
