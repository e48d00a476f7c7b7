// The main window of a Client that started in full against the testbed
// market: the Trade light follows the connection through a server that goes
// away and comes back; and the switch of the trading mode starts Client
// again, logged in, with no password on its command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "controls/html_label.h"
#include "controls/link_state.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "runtime/contract/records.h"
#include "runtime/network/network_service.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/server_lights.h"
#include "shell/main_window/status_bar.h"
#include "shell/startup/system_start.h"
#include "testbed/corebay/tests/client_process.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::shared_ptr<testbed::MarketLogin> desk(const std::string& user, const std::string& password) {
  return std::make_shared<testbed::MarketLogin>(
      std::vector<testbed::MarketTrader>{{user, password, "F001", "测试会员一", "张三"}});
}

// The market server, the window and the shell's services live in this process, and the window's
// timers are fake ones. Only the mode switch test starts a separate Client from the program
// folder.
class MainWindowEndToEnd : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  MainWindowEndToEnd() {
    server_ = std::make_unique<testbed::MarketServer>();
    // Kept apart from the server, because a later server must listen on the port that Network.xml
    // already names.
    port_ = server_->port();
    // A lost connection is tried again every 3 s: the first failure turns the
    // light off, the second shows in the status bar.
    folder_.write("Network.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network>\n"
                                 "  <Server Kind=\"Trade\" Name=\"交易服务器\" ShortName=\"交易\" ShowTray=\"True\""
                                 " TryLoginTime=\"1\" AutoConnectTime=\"3000\" ConnectTimeOut=\"3000\">\n"
                                 "    <Host IP=\"127.0.0.1\" Port=\"" +
                                     std::to_string(port_) + "\"/>\n  </Server>\n</Network>\n");
  }
  // The window goes first, while the services it refers to still exist.
  ~MainWindowEndToEnd() override { window_.reset(); }

  std::string appPath() const { return folder_.path().string() + "/"; }
  // Pumps the main thread, the window's timers moving with it, until done holds (bounded).
  bool pumpUntil(const std::function<bool()>& done, std::chrono::seconds bound) {
    return loop_.pumpUntil(
        [&] {
          // The timers move by 100 at each check, whatever the real time passed; bound is what
          // limits the real wait.
          timers_.advance(100);
          return done();
        },
        bound);
  }

  testbed::testing::ProgramFolder folder_{BIN_DIR};
  // Held by pointer so that a test can take the market away and put another in its place.
  std::unique_ptr<testbed::MarketServer> server_;
  uint16_t port_ = 0;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::testing::FakeTimers timers_;
  platform::RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam scopedDialogs_{dialogs_};
  std::vector<int> endCodes_;
  shell::TShellServices services_;
  std::unique_ptr<shell::Tfrm_Main> window_;
};

TEST_F(MainWindowEndToEnd, TheTradeLightFollowsTheConnectionThroughAServerThatGoesAndComesBack) {
  server_->serveLogin(desk("trader1", "pw1"));
  ASSERT_TRUE(shell::StartSystem(services_, {appPath() + "Client", appPath(), {"0", "trader1", "pw1"}}, 0, nullptr));
  shell::Tfrm_Main::TProcessEnds ends;
  // Notes the code instead of ending the process, which is the test's own.
  ends.endProcess = [this](int code) { endCodes_.push_back(code); };
  window_ = std::make_unique<shell::Tfrm_Main>(
      shell::Tfrm_Main::TServices{*services_.host, *services_.messages, *services_.mainWindow, services_.network.get(),
                                  appPath() + "Client"},
      ends);
  window_->show();
  ASSERT_EQ(window_->lights()->lights().size(), 1u);
  // Both references point into the window's lights and are used to the end of the test, so window_
  // must not be replaced meanwhile.
  TLmLinkState& light = *window_->lights()->lights()[0].light;
  const rt::TServerItem& trade = *window_->lights()->lights()[0].group;
  auto crossIsRed = [&] { return platform::testing::pixelAt(light.renderImage(), 13, 13) == platform::clRed; };
  auto statusText = [&] { return window_->statusBar()->errorText()->caption(); };

  // Waits for the service's own flag and for the light, since the light may follow the connection
  // a little later.
  ASSERT_TRUE(pumpUntil([&] { return trade.Connected && light.linked(); }, 10s));
  EXPECT_FALSE(crossIsRed());
  platform::testing::writeSnapshot(platform::testing::render(*window_->statusBar()), "status_bar_connected");

  server_.reset();  // the market goes away
  // The light goes out at the first failure and the text comes at the second, so the wait is for
  // both.
  ASSERT_TRUE(pumpUntil([&] { return !light.linked() && statusText().find("交易服务器断开") != std::string::npos; }, 20s))
      << "linked " << light.linked() << " status " << statusText();
  EXPECT_TRUE(crossIsRed()) << "the look of a lost connection";
  EXPECT_THAT(statusText(), HasSubstr("交易服务器断开,请检查网络连接!"));
  EXPECT_EQ(window_->statusBar()->errorText()->textFont().color, platform::clRed);
  platform::testing::writeSnapshot(platform::testing::render(*window_->statusBar()), "status_bar_disconnected");

  server_ = std::make_unique<testbed::MarketServer>(32, port_);  // and comes back
  server_->serveLogin(desk("trader1", "pw1"));
  // Connected again, and the connection clears the error.
  ASSERT_TRUE(pumpUntil([&] { return trade.Connected && light.linked() && statusText().empty(); }, 20s))
      << "connected " << trade.Connected << " linked " << light.linked() << " status " << statusText();
  EXPECT_FALSE(crossIsRed());
  // The new server starts with no packets, so a single one shows that the client spoke to it
  // again.
  EXPECT_TRUE(server_->waitReceived(1, 5s)) << "logged in again";
}

// The process running the program file, once it runs.
std::optional<pid_t> processOf(const fs::path& program) {
  // Links are resolved here because /proc gives the resolved path of a program. canonical throws
  // if the file does not exist.
  const fs::path wanted = fs::canonical(program);
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // Only the entries of /proc named by digits alone are processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;
    // Links of other users' processes, or of ones that have just ended, may not be readable. With
    // the error code given, read_symlink then returns an empty path, which matches nothing,
    // instead of throwing.
    if (fs::read_symlink(entry.path() / "exe", unreadable) == wanted) return std::stoi(name);
  }
  return std::nullopt;
}

// A part is added when its zero byte is met: "a\0b\0" gives a and b. Empty parts are kept, and
// text after the last zero is dropped.
std::vector<std::string> nulSeparated(const std::string& bytes) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : bytes) {
    if (c != '\0') {
      part += c;
      continue;
    }
    parts.push_back(part);
    part.clear();
  }
  return parts;
}

TEST_F(MainWindowEndToEnd, TheModeSwitchStartsClientAgainLoggedInWithoutItsPasswordOnTheCommandLine) {
  // The spaces show that the user's name arrives as one argument and the password unchanged.
  const std::string trader = "trader one", password = "pass word";
  server_->serveLogin(desk(trader, password));
  ::setenv("LD_LIBRARY_PATH", BIN_DIR, 1);  // the new Client finds its libraries here
  shell::TModuleService host({appPath(), {}, 0, nullptr});
  shell::TMessageService messages;
  shell::TMainWindowService actions;
  host.SetServices(nullptr, &messages, &actions);
  // Starts in single mode, so that the click below switches back to the normal one.
  host.GetSystemConfig()->SingleModeFlag = true;
  // Set by hand, as a login would have left them: this host has no network service and never logs
  // in itself.
  host.SetParam("Trade.TraderID", trader);
  host.SetParam("Trade.Password", password);
  shell::Tfrm_Main::TProcessEnds ends;
  ends.endProcess = [this](int code) { endCodes_.push_back(code); };
  shell::Tfrm_Main window({host, messages, actions, nullptr, appPath() + "Client"}, ends);

  window.pl_AppModeClick();  // back to normal mode; the dialog seam confirms
  EXPECT_THAT(endCodes_, ElementsAre(0));
  EXPECT_THAT(platform::fromGbk(platform::testing::readBytes(folder_ / "Config.ini")), HasSubstr("SingleModeFlag=0"));

  std::optional<pid_t> restarted;
  // The new process appears some time after the click. The condition also stores its id, which the
  // lines below need.
  ASSERT_TRUE(testbed::testing::eventually([&] { return (restarted = processOf(folder_ / "Client")).has_value(); }, 10s));
  // Both files have to be read while the process lives, because they vanish with it.
  const std::string commandLine = platform::testing::readBytes("/proc/" + std::to_string(*restarted) + "/cmdline");
  const std::string environment = platform::testing::readBytes("/proc/" + std::to_string(*restarted) + "/environ");
  // The new Client logs in with the password it got through the pipe.
  const bool loggedIn = server_->waitReceived(1, 20s);
  ::kill(*restarted, SIGKILL);

  EXPECT_THAT(nulSeparated(commandLine), ElementsAre(appPath() + "Client", "0", "User=trader one"));
  // Looks for just the start of the password, so a part of it would be noticed too.
  EXPECT_EQ(commandLine.find("pass"), std::string::npos);
  EXPECT_EQ(environment.find("pass word"), std::string::npos);
  EXPECT_THAT(environment, HasSubstr("CLIENT_PASSWORD_FD="));
  // Checked only after the kill: a failed ASSERT leaves the test at once, and the started Client
  // would go on running.
  ASSERT_TRUE(loggedIn);
  EXPECT_EQ(server_->received().front().packet.body, trader + testbed::kFieldSeparator + password);
}

}  // namespace
