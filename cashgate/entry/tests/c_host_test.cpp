// Cashgate.so in a program written in C that links nothing of ours, as its
// users load it: the example of docs/cashgate-library.md, a host that calls
// from two threads, one after the other or both at once, and one whose veto
// function is null, built here with the C compiler and run on a virtual X
// display of the test's own, where xdotool plays the trader. Skipped where no
// X server can be started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/core/tests/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::testing::readBytes;
using platform::testing::VirtualDisplay;

// A program of the test's own, its output to a file; killed by its id if it
// outlives the test. It runs on the display the test set in its environment.
class Program {
 public:
  Program(const std::vector<std::string>& command, const fs::path& output) {
    std::vector<std::string> texts = command;
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
      code_ = 127;  // as a shell says of a program it cannot run
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

  // The exit code (128 + the signal for a crash) once it ended within the bound.
  std::optional<int> waitExit(std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    for (;;) {
      int status = 0;
      if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (code_ || Clock::now() > deadline) return code_;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> code_;
};

// Runs a short command to its end; its exit code and output.
std::pair<std::optional<int>, std::string> run(const std::vector<std::string>& command, const fs::path& output) {
  Program program(command, output);
  const std::optional<int> code = program.waitExit(std::chrono::seconds(60));
  return {code, readBytes(output)};
}

// Whether the output holds the text within a bound.
bool printed(const fs::path& output, const std::string& text) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (readBytes(output).find(text) == std::string::npos) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The C example of the docs, as it stands there.
std::string docsExample() {
  const std::string docs = readBytes(CASHGATE_DOCS);
  const size_t start = docs.find("```c\n");
  const size_t end = docs.find("```\n", start + 5);
  if (start == std::string::npos || end == std::string::npos) return {};
  return docs.substr(start + 5, end - start - 5);
}

// What the day log says of a call that cannot open windows on its thread.
const std::string kOtherThread = "OpenCashgateEx -> 调用来自界面线程以外的线程, 未打开窗口";

// The login's "返  回" button, from the window's top left corner.
constexpr int kBackX = 178, kBackY = 132;

class CHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display = new VirtualDisplay("1024x768x24"); }
  static void TearDownTestSuite() {
    delete display;
    display = nullptr;
  }

  void SetUp() override {
    if (display->name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
    // What the programs started here run on.
    ::setenv("DISPLAY", display->name().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The browser's helper processes refuse to run as root inside their sandbox.
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    // In a sanitizer build the leak check's own tracer crashes in these hosts at
    // exit, whatever the window; the exit code is what is tested here.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    // The library folder: what the build put beside the library, with a Bank.ini and a logs folder of the test's own.
    for (const auto& entry : fs::directory_iterator(fs::path(CASHGATE_LIBRARY).parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name != "logs" && name != "Bank.ini") fs::create_symlink(entry.path(), folder / name);
    }
    platform::testing::writeBytes(folder / "Bank.ini", "");
  }

  // A host program from its C text, built with the build's own C flags (a
  // sanitizer build's library needs its runtime in the host too); its path.
  fs::path compile(const std::string& text, const std::string& program) {
    const fs::path source = folder / (program + ".c"), built = folder / program;
    platform::testing::writeBytes(source, text);
    std::vector<std::string> command{CASHGATE_C_COMPILER};
    std::istringstream flags(CASHGATE_C_FLAGS);
    for (std::string flag; flags >> flag;) command.push_back(flag);
    for (const std::string& part : {std::string("-Wall"), std::string("-o"), built.string(), source.string(),
                                    std::string("-ldl"), std::string("-lpthread")})
      command.push_back(part);
    const auto [code, output] = run(command, folder / (program + ".cc.txt"));
    EXPECT_EQ(code, 0) << output;
    return built;
  }

  // The ids of the visible login windows.
  std::vector<std::string> visibleLogins() {
    const auto [code, found] = run({"xdotool", "search", "--onlyvisible", "--name", "登录资金划转"}, folder / "search.txt");
    std::vector<std::string> ids;
    std::istringstream lines(code == 0 ? found : std::string());
    for (std::string id; std::getline(lines, id);)
      if (!id.empty()) ids.push_back(id);
    return ids;
  }

  // The id of the top window under the pointer.
  std::string windowUnderPointer() {
    const auto [code, location] = run({"xdotool", "getmouselocation", "--shell"}, folder / "pointer.txt");
    const size_t at = location.find("WINDOW=");
    return code == 0 && at != std::string::npos ? location.substr(at + 7, location.find('\n', at) - at - 7) : "";
  }

  // Whether as many login windows as hosts show before one of them ends or the bound passes.
  bool loginsShown(const std::vector<Program*>& hosts) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
      for (Program* host : hosts)
        if (host->waitExit(std::chrono::milliseconds(0))) return false;
      if (visibleLogins().size() >= hosts.size()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Clicks "返  回" on every login until the hosts end; their exit codes.
  std::vector<std::optional<int>> closeLogins(const std::vector<Program*>& hosts) {
    loginsShown(hosts);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    std::vector<std::optional<int>> codes(hosts.size());
    const auto allEnded = [&] {
      for (size_t i = 0; i < hosts.size(); ++i) codes[i] = hosts[i]->waitExit(std::chrono::milliseconds(0));
      return std::all_of(codes.begin(), codes.end(), [](const auto& code) { return code.has_value(); });
    };
    while (!allEnded() && Clock::now() < deadline) {
      const std::vector<std::string> windows = visibleLogins();
      if (windows.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      // The logins of hosts started together lie on each other: the click
      // goes to the one on top, focused first (with no window manager, a
      // login takes no click before it was active), and the next click waits
      // until it went.
      run({"xdotool", "mousemove", "--window", windows.front(), std::to_string(kBackX), std::to_string(kBackY)},
          folder / "click.txt");
      const std::string top = windowUnderPointer();
      run({"xdotool", "windowfocus", top.empty() ? windows.front() : top, "click", "--delay", "0", "1"},
          folder / "click.txt");
      const auto shown = Clock::now() + std::chrono::seconds(1);
      while (visibleLogins().size() >= windows.size() && Clock::now() < shown)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return codes;
  }
  std::optional<int> closeLogin(Program& host) { return closeLogins({&host}).front(); }

  // How often the day log holds the text.
  size_t dayLogCount(const std::string& text) const {
    const std::string log = dayLog();
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
    return count;
  }

  std::string dayLog() const {
    std::string all;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder / "logs", missing))
      all += platform::fromGbk(readBytes(entry.path()));
    return all;
  }

  static VirtualDisplay* display;
  platform::testing::TempFolder folder;
};

VirtualDisplay* CHostTest::display = nullptr;

// A top-level window of another X client, as a host's main window is.
class HostWindow {
 public:
  explicit HostWindow(const std::string& display)
      : connection_(xcb_connect(display.c_str(), nullptr), xcb_disconnect) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data;
    id_ = xcb_generate_id(connection_.get());
    xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, id_, screen->root, 100, 100, 640, 480, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(connection_.get(), id_);
    // A round trip: the window exists before any other client is told its id.
    std::free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
  }
  xcb_window_t id() const { return id_; }

 private:
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
  xcb_window_t id_ = 0;
};

TEST_F(CHostTest, TheHostEndsWithItsOwnCodeWhateverWindowItNames) {
  HostWindow window(display->name());
  const struct {
    const char* name;
    std::string appHandle;
  } cases[] = {
      {"its own X window", std::to_string(window.id())},
      {"an id that names no window", "0x1FFFFFFE"},
      {"no window", "0"},
  };
  const fs::path program = compile(docsExample(), "host");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program host({program.string(), (folder / "Cashgate.so").string(), c.appHandle, "T001", "go"},
                 folder / "host.txt");
    EXPECT_EQ(closeLogin(host), 0) << readBytes(folder / "host.txt");
    EXPECT_NE(readBytes(folder / "host.txt").find("host: Cashgate returned"), std::string::npos);
  }
}

TEST_F(CHostTest, ACallFromAnotherThreadReturnsAtOnceAndIsLogged) {
  Program host({compile(readBytes(CASHGATE_THREADED_HOST), "threaded_host").string(),
                (folder / "Cashgate.so").string(), "T001", "after"},
               folder / "host.txt");
  EXPECT_EQ(closeLogin(host), 0) << readBytes(folder / "host.txt");
  EXPECT_NE(readBytes(folder / "host.txt").find("threaded_host: call 2 returned"), std::string::npos);
  EXPECT_NE(dayLog().find(kOtherThread), std::string::npos) << dayLog();
}

TEST_F(CHostTest, TwoThreadsMakingTheFirstCallTogetherOpenOneLoginAndTheOtherIsLogged) {
  const fs::path program = compile(readBytes(CASHGATE_THREADED_HOST), "threaded_host");
  // Twenty races, five hosts at a time; which thread wins is each race's own.
  constexpr int kRounds = 4, kHostsAtOnce = 5;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    std::vector<fs::path> outputs;
    std::vector<std::unique_ptr<Program>> started;
    std::vector<Program*> hosts;
    for (int i = 0; i < kHostsAtOnce; ++i) {
      outputs.push_back(folder / ("host" + std::to_string(i) + ".txt"));
      started.push_back(std::make_unique<Program>(
          std::vector<std::string>{program.string(), (folder / "Cashgate.so").string(), "T001", "together"},
          outputs.back()));
      hosts.push_back(started.back().get());
    }
    ASSERT_TRUE(loginsShown(hosts));
    // Each losing call comes back while the winning one's login is still open.
    for (const fs::path& output : outputs) EXPECT_TRUE(printed(output, "threaded_host: call 1 returned")) << readBytes(output);
    const std::vector<std::optional<int>> codes = closeLogins(hosts);
    for (int i = 0; i < kHostsAtOnce; ++i) {
      EXPECT_EQ(codes[i], 0) << readBytes(outputs[i]);
      EXPECT_NE(readBytes(outputs[i]).find("threaded_host: call 2 returned"), std::string::npos) << readBytes(outputs[i]);
    }
    EXPECT_EQ(dayLogCount(kOtherThread), static_cast<size_t>(round * kHostsAtOnce)) << dayLog();
  }
}

TEST_F(CHostTest, ANullVetoFunctionIsRefusedWithAHandleThatStopsMoneyOperations) {
  Program host({compile(readBytes(CASHGATE_NULL_VERIFY_HOST), "null_verify_host").string(),
                (folder / "Cashgate.so").string()},
               folder / "host.txt");
  EXPECT_EQ(host.waitExit(std::chrono::seconds(30)), 0) << readBytes(folder / "host.txt");
  EXPECT_EQ(dayLogCount("CreateCashgateVerifyWindow -> 确认函数为空"), 1u) << dayLog();
}

}  // namespace
