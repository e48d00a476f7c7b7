// Binding module shared objects: each way a file can fail, the reason given,
// and whether the library stays; then the module list and the plug-in walk.
#include <dlfcn.h>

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
  const char* reason;  // the start of the reason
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
  EXPECT_THAT(loader_.Reason(), StartsWith(c.reason));
  EXPECT_EQ(stillLoaded(file), c.staysLoaded);
  EXPECT_EQ(loader_.LoadedLibraries().size(), c.loads ? 1u : 0u);
  EXPECT_EQ(host_.FindModule("Fixture") != nullptr, c.loads);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoadModuleTable,
    ::testing::Values(
        LoadCase{"Good", "fixture_good", false, true, "", true},
        LoadCase{"NoVersionExport", "fixture_no_version", false, false, "<RED>module.so</C>不是有效的模块!", false},
        LoadCase{"WrongVersion", "fixture_wrong_version", false, false,
                 "模块接口版本号与框架接口版本号不符!<BR>框架:1.0.20 模块:1.0.19", true},
        LoadCase{"NoInitExport", "fixture_no_init", false, false, "<RED>module.so</C>不是有效的模块!", false},
        LoadCase{"SystemModuleNeedsItsOwnInit", "fixture_good", true, false, "<RED>module.so</C>不是有效的模块!",
                 false},
        LoadCase{"InitRaises", "fixture_init_raises", false, false, "fixture initialisation failed", true},
        // The loader's own words, not a reason left from an earlier step.
        LoadCase{"NotASharedObject", nullptr, false, false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, UnloadableFileIsReportedWithTheLoadersReason) {
  folder_.write("Plugins/damaged.so", "not an ELF file");
  loader_.LoadModule(folder_.place("fixture_no_version", "Plugins/first.so"), "DLL", false);
  ASSERT_FALSE(loader_.LoadModule(folder_.appPath() + "Plugins/damaged.so", "DLL", false));
  EXPECT_THAT(loader_.Reason(), HasSubstr("damaged.so"));
  EXPECT_THAT(loader_.Reason(), ::testing::Not(HasSubstr("first.so")));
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

TEST_F(ModuleListTest, FailingListedModuleIsShownWithItsOwnReasonAndLoadingGoesOn) {
  folder_.write("Modules/Broken/Broken.so", "not an ELF file");
  const std::string good = folder_.place("fixture_good", "Modules/Spot/Spot.so");
  writeList(R"(<Module Name="Broken"/><Module Name="Spot"/>)");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  const auto warnings = dialogs_.messages(platform::DialogKind::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], StartsWith("加载模块[<BLUE>Broken</C>]<RED>失败</C>!原因:<BR><RED>"));
  EXPECT_THAT(warnings[0], HasSubstr("Broken.so"));
  EXPECT_THAT(warnings[0], ::testing::Not(HasSubstr("加载模块列表失败")));
  EXPECT_TRUE(stillLoaded(good));
}

TEST_F(ModuleListTest, FailingPlugInsAreOnlyLoggedEachWithItsReason) {
  writeList("");
  folder_.place("fixture_no_version", "Plugins/a/NoVersion.so");
  folder_.place("fixture_wrong_version", "Plugins/b/OldVersion.so");
  const std::string good = folder_.place("fixture_good", "Plugins/Good.so");

  EXPECT_TRUE(loader_.LoadModules(modulesPath()));

  EXPECT_TRUE(dialogs_.requests().empty());
  EXPECT_TRUE(stillLoaded(good));
  const std::string log = dayLog();
  EXPECT_THAT(log, HasSubstr("NoVersion.so</C>]<RED>失败</C>!原因:<BR><RED><RED>NoVersion.so</C>不是有效的模块!"));
  EXPECT_THAT(log, HasSubstr("OldVersion.so</C>]<RED>失败</C>!原因:<BR><RED>模块接口版本号与框架接口版本号不符!"));
}

TEST_F(ModuleListTest, SingleOrderModeWithoutSpotTradingEndsTheProgram) {
  // Forked where it stands, so the child writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  config().SingleModeFlag = true;
  writeList("");
  EXPECT_EXIT(loader_.LoadModules(modulesPath()), ::testing::ExitedWithCode(0), "");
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
