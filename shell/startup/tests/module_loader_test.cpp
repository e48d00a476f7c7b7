// Binding module shared objects: each way a file can fail, the reason given,
// and whether the library stays; then the module list and the plug-in walk.
#include <dlfcn.h>

#include <chrono>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "platform/core/string_list.h"
#include "platform/window/recording_dialog_seam.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"
#include "shell/startup/module_loader.h"
#include "shell/startup/plugin_files.h"
#include "shell/startup/tests/startup_fixture.h"

namespace shell {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::ProgramFolder;

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

bool stillLoaded(const std::string& path) {
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) ::dlclose(handle);
  return handle != nullptr;
}

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() : host_(THostStart{folder_.appPath(), {}, 0, nullptr}), loader_(host_, folder_.appPath()) {
    host_.SetLog(&log_);
  }

  std::string dayLog() { return folder_.dayLog(log_); }

  ProgramFolder folder_;
  rt::TSysLog log_{folder_.appPath() + "Logs/"};
  platform::RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam seam_{dialogs_};
  TModuleService host_;
  TModuleLoader loader_;
};

struct LoadCase {
  const char* name;
  const char* fixture;  // nullptr: a file that is not a shared object at all
  bool isSystem;
  bool loads;
  ::testing::Matcher<const std::string&> reason;
  bool staysLoaded;
};

// The case name stands for the case in test names, which stay the same on every run.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }


class LoadModuleTable : public LoaderTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadModuleTable, BindsOrGivesItsOwnReason) {
  const LoadCase& c = GetParam();
  const std::string path = c.fixture ? folder_.place(c.fixture, "Plugins/module.so") : "";
  const std::string file = c.fixture ? path : folder_.appPath() + "Plugins/damaged.so";
  if (!c.fixture) folder_.write("Plugins/damaged.so", "not an ELF file");

  const bool loaded = loader_.LoadModule(file, "DLL", c.isSystem);

  EXPECT_EQ(loaded, c.loads);
  EXPECT_THAT(loader_.Reason(), c.reason);
  EXPECT_EQ(stillLoaded(file), c.staysLoaded);
  EXPECT_EQ(loader_.LoadedLibraries().size(), c.loads ? 1u : 0u);
  EXPECT_EQ(host_.FindModule("Fixture") != nullptr, c.loads);
  // The caller reports a failure, with the module's name: the loader itself logs nothing.
  EXPECT_EQ(dayLog(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoadModuleTable,
    ::testing::Values(
        LoadCase{"Good", "fixture_good", false, true, ::testing::IsEmpty(), true},
        LoadCase{"NoVersionExport", "fixture_no_version", false, false, "<RED>module.so</C>不是有效的模块!", false},
        LoadCase{"WrongVersion", "fixture_wrong_version", false, false,
                 "模块接口版本号与框架接口版本号不符!<BR>框架:1.0.20 模块:1.0.19", true},
        LoadCase{"NoInitExport", "fixture_no_init", false, false, "<RED>module.so</C>不是有效的模块!", false},
        LoadCase{"SystemModuleNeedsItsOwnInit", "fixture_good", true, false, "<RED>module.so</C>不是有效的模块!",
                 false},
        LoadCase{"InitRaises", "fixture_init_raises", false, false, "fixture initialisation failed", true},
        // Loading runs these in the check's process, never in this one.
        LoadCase{"StaticConstructorThrows", "fixture_load_throws", false, false,
                 "module.so加载时发生异常:fixture static constructor failed", false},
        LoadCase{"StaticConstructorCrashes", "fixture_load_crashes", false, false,
                 "module.so加载时异常终止:Segmentation fault", false},
        // The loader's own words, not a reason left from an earlier step.
        LoadCase{"NotASharedObject", nullptr, false, false, HasSubstr("damaged.so"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, UnloadableFileIsReportedWithTheLoadersReason) {
  folder_.write("Plugins/damaged.so", "not an ELF file");
  loader_.LoadModule(folder_.place("fixture_no_version", "Plugins/first.so"), "DLL", false);
  ASSERT_FALSE(loader_.LoadModule(folder_.appPath() + "Plugins/damaged.so", "DLL", false));
  EXPECT_THAT(loader_.Reason(), HasSubstr("damaged.so"));
  EXPECT_THAT(loader_.Reason(), ::testing::Not(HasSubstr("first.so")));
}

TEST_F(LoaderTest, ALoadThatNeverEndsOrCannotBeCheckedIsRefused) {
  const std::string hangs = folder_.place("fixture_load_hangs", "Plugins/hangs.so");
  TModuleLoader bounded(host_, folder_.appPath(), {DefaultModuleCheck().program, std::chrono::milliseconds(300)});
  EXPECT_FALSE(bounded.LoadModule(hangs, "DLL", false));
  EXPECT_EQ(bounded.Reason(), "hangs.so加载超过300毫秒仍未完成");

  const std::string good = folder_.place("fixture_good", "Plugins/good.so");
  TModuleLoader unchecked(host_, folder_.appPath(), {folder_.appPath() + "ModuleCheck", std::chrono::seconds(30)});
  EXPECT_FALSE(unchecked.LoadModule(good, "DLL", false));
  EXPECT_EQ(unchecked.Reason(), "模块检查程序[" + folder_.appPath() + "ModuleCheck]无法运行:No such file or directory");
  EXPECT_FALSE(stillLoaded(hangs));
  EXPECT_FALSE(stillLoaded(good));
}

TEST_F(LoaderTest, OnlyTheSharedObjectKindLoads) {
  const std::string path = folder_.place("fixture_good", "Modules/X/X.exe");
  EXPECT_FALSE(loader_.LoadModule(path, "EXE", false));
  EXPECT_FALSE(stillLoaded(path));
}

TEST_F(LoaderTest, MissingSystemModuleStopsTheStartUp) {
  try {
    loader_.LoadModules(folder_.appPath() + "Modules/");
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "缺少系统模块,系统无法正常启动!");
  }
}

TEST_F(LoaderTest, FailingSystemModuleQuotesItsReason) {
  folder_.place("fixture_wrong_version", "Corebay.so");
  try {
    loader_.LoadModules(folder_.appPath() + "Modules/");
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), StartsWith("加载系统模块<RED>失败</C>!原因:<BR><RED>模块接口版本号与框架接口版本号不符!"));
  }
}

class ModuleListTest : public LoaderTest {
 protected:
  void SetUp() override { folder_.place("fixture_system", "Corebay.so"); }

  std::string modulesPath() { return folder_.appPath() + "Modules/"; }
  void writeList(const std::string& children) {
    folder_.write("Modules/Modules.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Modules>" + children + "</Modules>");
  }
  rt::TSystemConfig& config() { return *host_.GetSystemConfig(); }
};

TEST_F(ModuleListTest, MissingOrMalformedListStopsTheStartUp) {
  for (const char* text : {"", "<Other/>", "<Modules><unclosed></Modules>"}) {
    SCOPED_TRACE(text);
    if (*text) folder_.write("Modules/Modules.xml", text);
    try {
      TModuleLoader(host_, folder_.appPath()).LoadModules(modulesPath());
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), "加载模块列表失败,系统无法正常启动,请重新安装客户端!");
    }
  }
}

TEST_F(ModuleListTest, SingleOrderModeSkipsRoleZeroAndKeepsShortNames) {
  config().SingleModeFlag = true;
  const std::string skipped = folder_.place("fixture_good", "Modules/Quote/Quote.so");
  const std::string loaded = folder_.place("fixture_good", "Modules/Spot/Spot.so");
  writeList(R"(<Module Name="Quote" ModuleRole="0" ShortName="HQ"/>)"
            R"(<Module Name="Spot" ModuleRole="1" ShortName="JQ" Kind="dll"/>)");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  EXPECT_FALSE(stillLoaded(skipped));
  EXPECT_TRUE(stillLoaded(loaded));
  EXPECT_EQ(config().ShortNameList->value("JQ"), modulesPath() + "Spot/");
  EXPECT_EQ(config().ShortNameList->value("HQ"), "");
  EXPECT_TRUE(dialogs_.requests().empty());
}

TEST_F(ModuleListTest, ModuleWithoutItsFileIsSkippedSilently) {
  folder_.write("Modules/Empty/readme.txt", "no module here");
  writeList(R"(<Module Name="Empty"/><Module Name=""/><Other Name="Spot"/>)");
  EXPECT_TRUE(loader_.LoadModules(modulesPath()));
  EXPECT_TRUE(dialogs_.requests().empty());
  EXPECT_EQ(loader_.LoadedLibraries().size(), 1u);  // the system module
}

TEST_F(ModuleListTest, FailingListedModuleIsShownAndLoggedWithItsOwnReasonAndLoadingGoesOn) {
  folder_.write("Modules/Broken/Broken.so", "not an ELF file");
  const std::string good = folder_.place("fixture_good", "Modules/Spot/Spot.so");
  writeList(R"(<Module Name="Broken"/><Module Name="Spot"/>)");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  const auto warnings = dialogs_.messages(platform::DialogKind::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], StartsWith("加载模块[<BLUE>Broken</C>]<RED>失败</C>!原因:<BR><RED>"));
  EXPECT_THAT(warnings[0], HasSubstr("Broken.so"));
  EXPECT_THAT(warnings[0], ::testing::Not(HasSubstr("加载模块列表失败")));
  EXPECT_EQ(occurrences(dayLog(), warnings[0]), 1u);
  EXPECT_TRUE(stillLoaded(good));
}

// A name is a folder and a file name under Modules/: one that climbs out or
// into a sub-folder would load a file from anywhere.
TEST_F(ModuleListTest, NamesThatWouldLeaveTheModulesFolderAreRefused) {
  // Each placed where its name would lead, so only the refusal keeps it out.
  const std::string climbs = folder_.place("fixture_good", "...so");
  const std::string beside = folder_.place("fixture_good", "Plugins.so");
  const std::string nested = folder_.place("fixture_good", "Modules/a\\b/a\\b.so");
  folder_.write("Plugins/readme.txt", "a folder");
  writeList(R"(<Module Name=".."/><Module Name="../Plugins"/><Module Name="a\b"/>)");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  for (const std::string& path : {climbs, beside, nested}) EXPECT_FALSE(stillLoaded(path)) << path;
  const auto warnings = dialogs_.messages(platform::DialogKind::Warning);
  const std::string reason = "!原因:<BR><RED>模块名不能含有路径分隔符,也不能是\".\"或\"..\"";
  EXPECT_THAT(warnings, ::testing::ElementsAre("加载模块[<BLUE>..</C>]<RED>失败</C>" + reason,
                                               "加载模块[<BLUE>../Plugins</C>]<RED>失败</C>" + reason,
                                               "加载模块[<BLUE>a\\b</C>]<RED>失败</C>" + reason));
  EXPECT_EQ(occurrences(dayLog(), reason), 3u);
}

// Attribute names are read as they are spelt; a misspelt one would silently
// skip the module or lose its short name.
TEST_F(ModuleListTest, MisspeltAttributesAreReported) {
  folder_.place("fixture_good", "Modules/Spot/Spot.so");
  writeList(R"(<Module name="Spot"/><Module Name="Spot" ShortNmae="JQ" Kind="Dll"/>)");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  EXPECT_EQ(config().ShortNameList->value("JQ"), "");
  const std::string log = dayLog();
  EXPECT_THAT(log, HasSubstr("Modules.xml第1个Module元素的属性<RED>name</C>无法识别,已忽略"));
  EXPECT_THAT(log, HasSubstr("Modules.xml第2个Module元素的属性<RED>ShortNmae</C>无法识别,已忽略"));
  EXPECT_THAT(log, ::testing::Not(HasSubstr("<RED>Kind</C>")));
}

// Each failing plug-in gives one line, whose reason keeps its own colour
// rather than nesting a second red inside the line's.
TEST_F(ModuleListTest, FailingPlugInsAreOnlyLoggedOnceEachWithItsReason) {
  writeList("");
  const std::string noVersion = folder_.place("fixture_no_version", "Plugins/a/NoVersion.so");
  const std::string oldVersion = folder_.place("fixture_wrong_version", "Plugins/b/OldVersion.so");
  const std::string good = folder_.place("fixture_good", "Plugins/Good.so");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  EXPECT_TRUE(dialogs_.requests().empty());
  EXPECT_TRUE(stillLoaded(good));
  const std::string log = dayLog();
  EXPECT_EQ(occurrences(log, "不是有效的模块!"), 1u);
  EXPECT_EQ(occurrences(log, "模块接口版本号与框架接口版本号不符!"), 1u);
  EXPECT_THAT(log, HasSubstr("加载插件模块[<BLUE>" + noVersion +
                             "</C>]<RED>失败</C>!原因:<BR><RED>NoVersion.so</C>不是有效的模块!\r\n"));
  EXPECT_THAT(log, HasSubstr("加载插件模块[<BLUE>" + oldVersion +
                             "</C>]<RED>失败</C>!原因:<BR><RED>模块接口版本号与框架接口版本号不符!<BR>框架:1.0.20 "
                             "模块:1.0.19\r\n"));
  EXPECT_THAT(log, ::testing::Not(HasSubstr("<RED><RED>")));
}

// The checks run side by side, each with a bound of its own: two loads that
// never end are each refused in their place, and what lies between still loads.
TEST_F(ModuleListTest, EveryCheckKeepsItsOwnBoundAndItsOwnAnswer) {
  folder_.place("fixture_load_hangs", "Modules/Slow/Slow.so");
  const std::string good = folder_.place("fixture_good", "Modules/Spot/Spot.so");
  const std::string hangs = folder_.place("fixture_load_hangs", "Plugins/hangs.so");
  writeList(R"(<Module Name="Slow"/><Module Name="Spot"/>)");
  // The good files' checks run under the usual bound, started as Client starts
  // them: on a busy machine a sanitizer build's check may take longer than the
  // short bound that the loads which never end are refused by.
  TModuleChecks started(DefaultModuleCheck());
  started.Start({folder_.appPath() + "Corebay.so", good});
  TModuleLoader bounded(host_, folder_.appPath(), {DefaultModuleCheck().program, std::chrono::milliseconds(2000)});
  bounded.TakeStartedChecks(started);

  EXPECT_TRUE(bounded.LoadModules(modulesPath()));

  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Warning),
              ::testing::ElementsAre("加载模块[<BLUE>Slow</C>]<RED>失败</C>!原因:<BR><RED>Slow.so加载超过2000毫秒仍未完成"));
  EXPECT_THAT(dayLog(), HasSubstr("加载插件模块[<BLUE>" + hangs + "</C>]<RED>失败</C>!原因:<BR><RED>hangs.so加载超过2000毫秒仍未完成"));
  EXPECT_TRUE(stillLoaded(good));
  EXPECT_EQ(bounded.LoadedLibraries().size(), 2u);
}

// Client starts the checks before its services exist; the loader's loads take
// their answers from those checks, here the only ones whose checker can run.
TEST_F(ModuleListTest, ChecksStartedBeforeTheLoaderAnswerItsLoads) {
  const std::string spot = folder_.place("fixture_good", "Modules/Spot/Spot.so");
  folder_.place("fixture_wrong_version", "Plugins/Old.so");  // passes its check, then fails to bind
  writeList(R"(<Module Name="Spot" ModuleRole="1"/>)");
  TModuleChecks started(DefaultModuleCheck());
  started.Start(ModuleFilesToLoad(folder_.appPath(), modulesPath(), folder_.appPath() + "Plugins/", false));
  TModuleLoader loader(host_, folder_.appPath(), {folder_.appPath() + "NoChecker", std::chrono::seconds(30)});
  loader.TakeStartedChecks(started);

  EXPECT_TRUE(loader.LoadModules(modulesPath()));

  EXPECT_TRUE(dialogs_.requests().empty());
  EXPECT_EQ(loader.LoadedLibraries().size(), 2u);
  EXPECT_TRUE(stillLoaded(spot));
  EXPECT_THAT(dayLog(), HasSubstr("模块接口版本号与框架接口版本号不符"));
  EXPECT_THAT(dayLog(), ::testing::Not(HasSubstr("NoChecker")));
}

// A refusal that ends the program ends it with an error code (its log line:
// the end-to-end test, since a forked child has no log thread).
TEST_F(ModuleListTest, SingleOrderModeWithoutSpotTradingEndsTheProgramWithAnError) {
  // Forked where it stands, so the child writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  config().SingleModeFlag = true;
  writeList("");
  EXPECT_EXIT(loader_.LoadModules(modulesPath()), ::testing::ExitedWithCode(1), "");
  // The child saved the flag before it ended: the next start runs in normal mode.
  EXPECT_THAT(platform::testing::readBytes(folder_.appPath() + "Config.ini"), HasSubstr("SingleModeFlag=0"));
}

TEST(PluginFiles, FilesFirstThenSubFoldersEachByName) {
  ProgramFolder folder;
  for (const char* name : {"Plugins/b.so", "Plugins/A.SO", "Plugins/z/c.so", "Plugins/a/y.so", "Plugins/a/x.so",
                           "Plugins/notes.txt", "Plugins/a.so.bak"})
    folder.write(name, "");
  const std::string root = folder.appPath() + "Plugins/";
  EXPECT_THAT(CollectPluginFiles(root),
              ::testing::ElementsAre(root + "A.SO", root + "b.so", root + "a/x.so", root + "a/y.so", root + "z/c.so"));
  EXPECT_TRUE(CollectPluginFiles(folder.appPath() + "Missing/").empty());
}

}  // namespace
}  // namespace shell
