/*
 * Drives the host's configuration readers and writers against real Config.ini files in a temporary
 * folder. One table sends a file and a command line through ReadSystemConfig, ReadRunParams and
 * ApplyRunMode in that order; a second checks keys of section System one by one, without a file
 * and with one. The saving tests write through one IniFile and look at the result through a
 * second, freshly opened one. File text is turned into GBK before it is written, while the
 * expected values are compared as they stand in the source.
 */
#include "shell/core/host_config.h"

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace shell {
namespace {

using platform::testing::TempFolder;

// The initial values are what reading gives with no file and no parameters, so a case states only
// what it changes. A changed default in the reader has to be changed here and in kKeys.
struct Expected {
  std::string appTitle = "交易客户端";
  bool singleMode = false;
  bool singleMarket = false;
  bool lastLoginHost = true;
  bool newsAction = true;
  bool reLoginAction = true;
  int32_t defaultWidth = 1000;
  int32_t lockScreenTime = 10;
  // The file counts in thousands of this unit: 30 there would be 30000 here.
  int32_t scrollSpeed = 30000;
  bool showSwitchAppMode = true;
  uint8_t mode = 0;
  std::string user, pass;
  int32_t firstFrame = 0;
  std::string wareId;
};

struct Case {
  const char* name;
  // An empty string differs from none: it still writes a file, holding just the section header.
  std::optional<std::string> section;  // lines of [System]; none: no file at all
  std::vector<std::string> args;
  bool parentWindow;
  Expected expected;
};

// Keeps test names short and stable: the case by its name, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Starts from the defaults and lets the caller overwrite single fields, so a table row can be one
// initialiser and still name what differs.
Expected with(std::function<void(Expected&)> change) {
  Expected e;
  change(e);
  return e;
}

const Case kCases[] = {
    {"MissingFileGivesDefaults", std::nullopt, {}, false, {}},
    {"ValuesAndScrollSpeedTimesAThousand",
     "AppTitle=模拟行情\nDefaultWidth=800\nMarketScrollSpeed=5\nLockScreenTime=3\nShowSwitchAppMode=0\n",
     {}, false,
     with([](Expected& e) {
       e.appTitle = "模拟行情";
       e.defaultWidth = 800;
       // 5 in the file times 1000.
       e.scrollSpeed = 5000;
       e.lockScreenTime = 3;
       e.showSwitchAppMode = false;
     })},
    {"BadNumbersFallBackToTheDefault",
     "DefaultWidth=wide\nLockScreenTime=\nNewsAction=yes\nMarketScrollSpeed=3000000\n",  // too large in milliseconds
     {}, false, {}},
    {"BothModeFlagsInTheFileCancel", "SingleModeFlag=1\nSingleMarketFlag=1\n", {}, false, {}},
    {"CommandLineModeAddsAfterTheCancel", "SingleModeFlag=1\nSingleMarketFlag=1\n", {"1"}, false,
     with([](Expected& e) {
       // The two file flags cancel each other while the file is read, leaving both false;
       // parameter 1 then sets single mode again. Applying the parameter before the cancel would
       // lose it.
       e.singleMode = true;
       e.mode = 1;
     })},
    {"FileModeAndCommandLineModeTogether", "SingleModeFlag=1\n", {"Mode=2"}, false,
     with([](Expected& e) {
       // One flag comes from the file and the other from the parameter. Both stay set, because the
       // cancel applies to a pair found in the file and is not repeated after the command line.
       e.singleMode = true;
       e.singleMarket = true;
       e.mode = 2;
     })},
    {"ParentWindowForcesSingleOrderMode",
     "SingleModeFlag=0\nSingleMarketFlag=1\nLastLoginHostFlag=1\nNewsAction=1\nReLoginAction=1\n", {}, true,
     with([](Expected& e) {
       // The parent window outweighs the file: single mode is on despite 0, single market is off
       // despite 1, and the three actions below are off despite 1.
       e.singleMode = true;
       e.lastLoginHost = false;
       e.newsAction = false;
       e.reLoginAction = false;
     })},
    {"PlainAndNamedParameters", std::string(),
     {"Mode=2", " User =  张三 ", "Pass=a=b", "FirstModule=Trade", " Frame=3 ", "WareID"}, false,
     with([](Expected& e) {
       // Parameters count by position. Spaces around name and value are dropped, "Pass=a=b" is
       // split at its first equals sign and so keeps "a=b", and the sixth, having no equals sign,
       // is taken whole as the value.
       e.singleMarket = true;
       e.mode = 2;
       e.user = "张三";
       e.pass = "a=b";
       e.firstFrame = 3;
       e.wareId = "WareID";
     })},
    {"NonNumericModeAndFrameAreZero", std::string(), {"x", "u", "p", "m", "three"}, false,
     with([](Expected& e) {
       // "x" in first place and "three" in fifth are no numbers, so mode and first frame stay 0
       // while the text parameters around them are still taken.
       e.user = "u";
       e.pass = "p";
     })},
};

class HostConfigTable : public ::testing::TestWithParam<Case> {};

TEST_P(HostConfigTable, FileAndCommandLineGiveConfigurationAndRunParameters) {
  const Case& c = GetParam();
  TempFolder folder;
  // Without a section nothing is written, so the reader meets a path where no file exists.
  if (c.section) platform::testing::writeBytes(folder / "Config.ini", platform::toGbk("[System]\n" + *c.section));
  platform::IniFile ini(folder / "Config.ini");

  rt::TSystemConfig config;
  bool showSwitch = ReadSystemConfig(ini, c.parentWindow, config);
  rt::TRunParams params = ReadRunParams(c.args);
  // Comes last because it adds the command line's mode to the flags that reading the file left in
  // config.
  ApplyRunMode(params, config);

  const Expected& e = c.expected;
  EXPECT_EQ(config.AppTitle, e.appTitle);
  EXPECT_EQ(config.SingleModeFlag, e.singleMode);
  EXPECT_EQ(config.SingleMarketFlag, e.singleMarket);
  EXPECT_EQ(config.LastLoginHostFlag, e.lastLoginHost);
  EXPECT_EQ(config.NewsAction, e.newsAction);
  EXPECT_EQ(config.ReLoginAction, e.reLoginAction);
  EXPECT_EQ(config.DefaultWidth, e.defaultWidth);
  // No case sets the height or the guest password, so both must keep their defaults throughout.
  EXPECT_EQ(config.DefaultHeight, 425);
  EXPECT_EQ(config.LockScreenTime, e.lockScreenTime);
  EXPECT_EQ(config.MarketScrollSpeed, e.scrollSpeed);
  EXPECT_EQ(config.GuestPassWord, "MOTEL");
  EXPECT_EQ(showSwitch, e.showSwitchAppMode);
  EXPECT_EQ(params.Mode, e.mode);
  EXPECT_EQ(params.User, e.user);
  EXPECT_EQ(params.Pass, e.pass);
  EXPECT_EQ(params.FirstFrame, e.firstFrame);
  EXPECT_EQ(params.WareID, e.wareId);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which the case names have to respect.
INSTANTIATE_TEST_SUITE_P(Cases, HostConfigTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every key of section System: its default without a file, and the value a
// file gives it. A misspelt key name or a wrong default shows up here.
struct Loaded {
  rt::TSystemConfig config;
  // ReadSystemConfig returns this setting instead of storing it in the configuration, so it is
  // kept beside it.
  bool showSwitchAppMode = false;
};

// The three overloads bring a field of any tabled type to text, so one string column serves the
// whole table. A bool reads "1" or "0", as it is written in the file.
std::string shown(bool value) { return value ? "1" : "0"; }
std::string shown(int32_t value) { return std::to_string(value); }
std::string shown(const std::string& value) { return value; }

// Taking the member pointer as a template argument makes a plain function for each field, whose
// address fits KeyCase::read without any captured state.
template <auto Field>
std::string field(const Loaded& loaded) {
  return shown(loaded.config.*Field);
}

// fileText is what stands in the file and fileValue what the reader makes of it. They differ where
// the reader converts: 5 becomes 5000 for the scroll speed, and 2 becomes 1 for a flag.
struct KeyCase {
  const char* key;
  const char* defaultValue;
  const char* fileText;
  const char* fileValue;
  // A function pointer, so a lambda used in a row must capture nothing.
  std::string (*read)(const Loaded&);
};

using C = rt::TSystemConfig;
// The rows all go into one file together, so a value must not influence another row's result.
const KeyCase kKeys[] = {
    {"AppTitle", "交易客户端", "模拟", "模拟", field<&C::AppTitle>},
    {"MarketHttp", "", "http://m", "http://m", field<&C::MarketHttp>},
    {"MarketPhone", "", "010-1", "010-1", field<&C::MarketPhone>},
    {"ProtocolHttp", "", "http://p", "http://p", field<&C::ProtocolHttp>},
    {"MarketTax", "", "010-2", "010-2", field<&C::MarketTax>},
    {"WareMoreViewHttp", "", "http://v", "http://v", field<&C::WareMoreViewHttp>},
    {"WareMoreEditHttp", "", "http://e", "http://e", field<&C::WareMoreEditHttp>},
    {"MarketName", "", "市场", "市场", field<&C::MarketName>},
    {"MarketAddres", "", "北京", "北京", field<&C::MarketAddres>},
    {"MarketPostNo", "", "100000", "100000", field<&C::MarketPostNo>},
    {"ShortMoney", "1", "0", "0", field<&C::ShortMoney>},
    {"SingleModeFlag", "0", "0", "0", field<&C::SingleModeFlag>},  // set together with the next it cancels
    {"SingleMarketFlag", "0", "1", "1", field<&C::SingleMarketFlag>},
    {"LastLoginHostFlag", "1", "0", "0", field<&C::LastLoginHostFlag>},
    {"NewsAction", "1", "0", "0", field<&C::NewsAction>},
    {"ReLoginAction", "1", "0", "0", field<&C::ReLoginAction>},
    {"DefaultHeight", "425", "600", "600", field<&C::DefaultHeight>},
    {"DefaultWidth", "1000", "1280", "1280", field<&C::DefaultWidth>},
    {"DefaultLeft", "0", "-8", "-8", field<&C::DefaultLeft>},
    {"DefaultTop", "0", "20", "20", field<&C::DefaultTop>},
    {"BSTraitDispFlag", "1", "0", "0", field<&C::BSTraitDispFlag>},
    {"DisyAgreementFlag", "1", "0", "0", field<&C::DisyAgreementFlag>},
    {"CheckPassWordLevel", "0", "1", "1", field<&C::CheckPassWordLevel>},
    {"AutoChooseDepotBill", "0", "1", "1", field<&C::AutoChooseDepotBill>},
    {"SignProtocolFlag", "1", "0", "0", field<&C::SignProtocolFlag>},
    {"WareHttpEncrypt", "1", "0", "0", field<&C::WareHttpEncrypt>},
    {"AutoLockScreenFlag", "0", "2", "1", field<&C::AutoLockScreenFlag>},  // non-zero is true
    {"LockScreenTime", "10", "15", "15", field<&C::LockScreenTime>},
    {"ActiveModuleName", "", "Quote", "Quote", field<&C::ActiveModuleName>},
    {"LockAction", "0", "1", "1", field<&C::LockAction>},
    {"ParamsAction", "0", "1", "1", field<&C::ParamsAction>},
    {"DispWayFlag", "1", "0", "0", field<&C::DispWayFlag>},
    {"DefaultWay", "", "电信", "电信", field<&C::DefaultWay>},
    {"GuestName", "guest", "visitor", "visitor", field<&C::GuestName>},
    {"GuestPassWord", "MOTEL", "HOTEL", "HOTEL", field<&C::GuestPassWord>},
    {"MoreMoneyFlag", "0", "1", "1", field<&C::MoreMoneyFlag>},
    {"MarketScrollSpeed", "30000", "5", "5000", field<&C::MarketScrollSpeed>},
    {"HotKey", "0", "113", "113", field<&C::HotKey>},
    {"ShowSwitchAppMode", "1", "0", "0", [](const Loaded& l) { return shown(l.showSwitchAppMode); }},
    {"PassWordAction", "1", "0", "0", field<&C::PassWordAction>},
    {"CashgateAction", "1", "0", "0", field<&C::CashgateAction>},
    {"ReportAction", "1", "0", "0", field<&C::ReportAction>},
    {"VisibleIcon", "1", "0", "0", field<&C::VisibleIcon>},
    {"FirmInfoFlag", "1", "0", "0", field<&C::FirmInfoFlag>},
};

TEST(HostConfig, EveryKeyOfSectionSystemHasItsDefaultAndItsValue) {
  // Stops the build when a row is added or lost without this number being changed on purpose.
  static_assert(std::size(kKeys) == 44);
  TempFolder folder;
  Loaded defaults;
  // Must run before the file is written below, while the folder is still empty.
  defaults.showSwitchAppMode = ReadSystemConfig(platform::IniFile(folder / "Config.ini"), false, defaults.config);

  // The same key under another section comes first, so a reader that ignored sections would return
  // "wrong section" for AppTitle.
  std::string section = "[Other]\nAppTitle=wrong section\n[system]\n";  // section names ignore case
  for (const KeyCase& k : kKeys) section += std::string(k.key) + "=" + k.fileText + "\n";
  platform::testing::writeBytes(folder / "Config.ini", platform::toGbk(section));
  Loaded read;
  read.showSwitchAppMode = ReadSystemConfig(platform::IniFile(folder / "Config.ini"), false, read.config);

  for (const KeyCase& k : kKeys) {
    EXPECT_EQ(k.read(defaults), k.defaultValue) << k.key << " without a file";
    EXPECT_EQ(k.read(read), k.fileValue) << k.key << " from the file";
  }
}

TEST(HostConfig, TraceNeverShowsThePassword) {
  rt::TRunParams params = ReadRunParams({"1", "trader", "secret99", "Trade", "2", "A01"});
  std::string trace = RunParamsTrace(params);
  EXPECT_EQ(trace.find("secret99"), std::string::npos);
  // The mask has six asterisks for a password of eight characters, so it does not give away the
  // length.
  EXPECT_EQ(trace, "程序运行参数: Mode:1 User:trader Pass:****** FirstModule:Trade FirstFrame:2 WareID:A01");
}

class HostConfigSave : public ::testing::Test {
 protected:
  TempFolder folder;
  // Built from folder, which therefore has to be declared above it: members are initialised in
  // order of declaration.
  std::filesystem::path file = folder / "Config.ini";
  // Has a section the host does not own, Chinese text and CRLF line ends, so a save has something
  // to damage.
  const std::string original = platform::toGbk(
      "[Foreign]\r\nName=中文值\r\n[System]\r\nAppTitle=交易\r\nSingleModeFlag=0\r\nLockScreenTime=10\r\n");
};

TEST_F(HostConfigSave, SavingKeepsForeignSectionsAndGbkValues) {
  platform::testing::writeBytes(file, original);
  platform::IniFile ini(file);
  rt::TSystemConfig config;
  config.SingleModeFlag = true;
  config.DefaultWidth = 1024;
  config.AutoLockScreenFlag = true;
  config.LockScreenTime = 5;
  ASSERT_TRUE(SaveWindowBounds(ini, config));
  // Default run parameters stand for a start without a mode, in which the mode flags are written
  // back to the file.
  ASSERT_TRUE(SaveSystemFlags(ini, config, rt::TRunParams{}));

  platform::IniFile reread(file);
  EXPECT_EQ(reread.readString("Foreign", "Name"), "中文值");
  EXPECT_EQ(reread.readString("System", "AppTitle"), "交易");
  EXPECT_EQ(reread.readString("System", "SingleModeFlag"), "1");
  EXPECT_EQ(reread.readInteger("System", "DefaultWidth", 0), 1024);
  EXPECT_EQ(reread.readString("System", "AutoLockScreenFlag"), "1");
  EXPECT_EQ(reread.readInteger("System", "LockScreenTime", 0), 5);
  EXPECT_FALSE(reread.valueExists("System", "ActiveModuleName"));  // not in single-quote mode
  // Looks at the raw bytes, so the encoding on disk is checked as well as the text decoded from
  // it.
  EXPECT_NE(platform::testing::readBytes(file).find(platform::toGbk("中文值")), std::string::npos);
}

TEST_F(HostConfigSave, StartedInAModeTheModeFlagsAndBoundsAreLeftAlone) {
  platform::testing::writeBytes(file, original);
  platform::IniFile ini(file);
  rt::TSystemConfig config;
  config.SingleMarketFlag = true;  // from the command line, Mode 2
  config.ActiveModuleName = "Quote";
  rt::TRunParams params;
  params.Mode = 2;
  // Gets no run parameters, so it can go by the configuration alone. It reports success although
  // it writes no width.
  ASSERT_TRUE(SaveWindowBounds(ini, config));
  ASSERT_TRUE(SaveSystemFlags(ini, config, params));

  platform::IniFile reread(file);
  // The mode came from the command line for this run. Writing it back would make later starts
  // without a parameter use it too.
  EXPECT_EQ(reread.readString("System", "SingleModeFlag"), "0");
  EXPECT_FALSE(reread.valueExists("System", "SingleMarketFlag"));
  EXPECT_FALSE(reread.valueExists("System", "DefaultWidth"));
  // Written here, unlike in the test above where single market was off: the active module is saved
  // in that mode.
  EXPECT_EQ(reread.readString("System", "ActiveModuleName"), "Quote");
}

TEST_F(HostConfigSave, WithoutAFileTheWritersCreateItAndItsSection) {
  platform::IniFile ini(file);
  rt::TSystemConfig config;
  config.SingleModeFlag = true;
  config.DefaultTop = 40;
  ASSERT_TRUE(SaveWindowBounds(ini, config));
  ASSERT_TRUE(SaveSystemFlags(ini, config, rt::TRunParams{}));

  platform::IniFile reread(file);
  // Keys come back in the order they were written: four bounds from the first call, then the flags
  // from the second. Swapping the two saves would change this list.
  EXPECT_EQ(reread.readSection("System"),
            (std::vector<std::string>{"DefaultHeight", "DefaultWidth", "DefaultLeft", "DefaultTop", "SingleModeFlag",
                                      "SingleMarketFlag", "AutoLockScreenFlag", "LockScreenTime"}));
  EXPECT_EQ(reread.readInteger("System", "DefaultTop", 0), 40);
}

TEST_F(HostConfigSave, AFailedWriteIsReported) {
  // The writer creates a missing file but not a missing folder, which makes the save fail without
  // any change to permissions.
  platform::IniFile ini(folder / "no such folder" / "Config.ini");
  rt::TSystemConfig config;
  EXPECT_FALSE(SaveSystemFlags(ini, config, rt::TRunParams{}));
}

}  // namespace
}  // namespace shell
