// Client as a user starts it with a hostile module beside the good ones: the
// module's check, made in a fork of Client, keeps Client alive as the
// ModuleCheck program would, and no check outlives Client however it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/tests/processes_mapping.h"
#include "testbed/corebay/tests/client_process.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace {

namespace fs = std::filesystem;
using testbed::testing::ClientProcess;
using testbed::testing::eventually;

constexpr auto kBound = std::chrono::seconds(20);
constexpr const char* kPassword = "secret";

enum class Ending {
  LivesOn,       // logs in with the module refused; the test ends it with SIGTERM
  Terminated,    // SIGTERM while the check runs
  RefusedStart,  // the start is refused (no Corebay.so) and waits for the user; then SIGTERM
  QuickEnd,      // a module ends the process at once from its initialisation
};

struct Hostile {
  const char* name;
  const char* fixture;  // placed as Plugins/Hostile.so
  Ending ending;
  const char* logged;   // in the day log ("": nothing to look for)
  int status;           // Client's exit status
};

void PrintTo(const Hostile& c, std::ostream* out) { *out << c.name; }

class HostileModule : public ::testing::TestWithParam<Hostile> {
 protected:
  HostileModule() {
    server_.serveLogin(std::make_shared<testbed::MarketLogin>(
        std::vector<testbed::MarketTrader>{{"trader1", kPassword, "F001", "测试会员一", "张三"}}));
    folder_.copy(FIXTURE_GOOD, "Plugins/Fixture.so");
    folder_.writeTradeServer(server_.port(), false);
  }
  bool dayLogHolds(const std::string& text) const {
    return eventually([&] { return folder_.dayLog().find(text) != std::string::npos; }, kBound);
  }
  // The processes still loading the hostile module: its checks.
  std::vector<pid_t> checks() const { return platform::testing::processesMapping(folder_ / "Plugins/sub/Hostile.so"); }

  testbed::testing::ProgramFolder folder_{BIN_DIR};
  testbed::MarketServer server_;
};

TEST_P(HostileModule, ClientEndsAsWithTheCheckerProgramAndNoCheckOutlivesIt) {
  const Hostile& c = GetParam();
  // In a sub-folder: loaded after the good plug-in, so a check that hangs keeps only itself waiting.
  folder_.copy(c.fixture, "Plugins/sub/Hostile.so");
  if (c.ending == Ending::RefusedStart) fs::remove(folder_ / "Corebay.so");
  if (c.ending == Ending::QuickEnd) {
    folder_.copy(FIXTURE_INIT_ENDS_PROCESS, "Modules/Quits/Quits.so");
    folder_.write("Modules/Modules.xml", "<?xml version=\"1.0\"?>\n<Modules><Module Name=\"Quits\"/></Modules>\n");
  }
  ClientProcess client(folder_.path(), {"0", "trader1"}, BIN_DIR, kPassword);

  switch (c.ending) {
    case Ending::LivesOn:
      EXPECT_TRUE(eventually([&] { return fs::exists(folder_ / "login_seen.txt"); }, kBound)) << client.output();
      EXPECT_TRUE(client.running()) << client.output();
      break;
    case Ending::Terminated:
      ASSERT_TRUE(eventually([&] { return !checks().empty(); }, kBound)) << "the check never began";
      break;
    case Ending::RefusedStart:
      ASSERT_TRUE(dayLogHolds(c.logged)) << folder_.dayLog();
      // The user has not answered yet: the checks are gone all the same.
      EXPECT_TRUE(eventually([&] { return checks().empty(); }, kBound));
      EXPECT_TRUE(client.running());
      break;
    case Ending::QuickEnd:
      break;
  }
  const std::optional<int> status = c.ending == Ending::QuickEnd ? client.waitExit(kBound) : client.terminate(kBound);
  EXPECT_EQ(status, c.status) << client.output();
  EXPECT_TRUE(dayLogHolds(c.logged)) << folder_.dayLog();
  EXPECT_TRUE(eventually([&] { return checks().empty(); }, std::chrono::seconds(5))) << "a check outlived Client";
}

INSTANTIATE_TEST_SUITE_P(
    Modules, HostileModule,
    ::testing::Values(
        Hostile{"CrashesAtLoad", FIXTURE_LOAD_CRASHES, Ending::LivesOn, "Hostile.so加载时异常终止:Segmentation fault",
                128 + SIGTERM},
        Hostile{"EndsTheProcessWithZeroAtLoad", FIXTURE_LOAD_EXITS, Ending::LivesOn, "Hostile.so加载时退出,退出码0",
                128 + SIGTERM},
        // Maybe before the day log is opened: nothing to look for there.
        Hostile{"NeverEndsWhileClientIsTerminated", FIXTURE_LOAD_HANGS, Ending::Terminated, "", 128 + SIGTERM},
        Hostile{"NeverEndsWhileTheStartIsRefused", FIXTURE_LOAD_HANGS, Ending::RefusedStart,
                "缺少系统模块,系统无法正常启动!", 128 + SIGTERM},
        Hostile{"NeverEndsWhileAModuleEndsClient", FIXTURE_LOAD_HANGS, Ending::QuickEnd, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
