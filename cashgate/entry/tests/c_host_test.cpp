// Cashgate.so in a program written in C that links nothing of ours, as its
// users load it: the example of docs/cashgate-library.md and a host that calls
// again from another thread, both built here with the C compiler and run on a
// virtual X display of the test's own, where xdotool plays the trader.
// Skipped where no X server can be started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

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
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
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
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  pid_t pid_ = -1;
};

// Runs a short command to its end; its exit code and output.
std::pair<std::optional<int>, std::string> run(const std::vector<std::string>& command, const fs::path& output) {
  Program program(command, output);
  const std::optional<int> code = program.waitExit(std::chrono::seconds(60));
  return {code, readBytes(output)};
}

// The C example of the docs, as it stands there.
std::string docsExample() {
  const std::string docs = readBytes(CASHGATE_DOCS);
  const size_t start = docs.find("```c\n");
  const size_t end = docs.find("```\n", start + 5);
  if (start == std::string::npos || end == std::string::npos) return {};
  return docs.substr(start + 5, end - start - 5);
}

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
    platform::testing::writeBytes(folder / "host.c", docsExample());
    compile("host.c", "host");
    fs::copy_file(CASHGATE_OTHER_THREAD_HOST, folder / "other_thread_host.c");
    compile("other_thread_host.c", "other_thread_host");
  }

  // With the build's own C flags: a sanitizer build's library needs its runtime in the host too.
  void compile(const std::string& source, const std::string& program) {
    std::vector<std::string> command{CASHGATE_C_COMPILER};
    std::istringstream flags(CASHGATE_C_FLAGS);
    for (std::string flag; flags >> flag;) command.push_back(flag);
    for (const std::string& part : {std::string("-Wall"), std::string("-o"), (folder / program).string(),
                                    (folder / source).string(), std::string("-ldl"), std::string("-lpthread")})
      command.push_back(part);
    const auto [code, output] = run(command, folder / (program + ".cc.txt"));
    ASSERT_EQ(code, 0) << output;
  }

  // The id of the visible login window once it shows, or nothing within the bound.
  std::optional<std::string> loginWindow() {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
      const auto [code, found] = run({"xdotool", "search", "--onlyvisible", "--name", "登录资金划转"}, folder / "search.txt");
      if (code == 0 && !found.empty()) return found.substr(0, found.find('\n'));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }

  // Clicks "返  回" until the host ends; its exit code.
  std::optional<int> closeLogin(Program& host) {
    const std::optional<std::string> window = loginWindow();
    if (!window) return host.waitExit(std::chrono::milliseconds(0));
    for (int click = 0; click < 30; ++click) {
      run({"xdotool", "mousemove", "--window", *window, std::to_string(kBackX), std::to_string(kBackY), "click", "1"},
          folder / "click.txt");
      if (const std::optional<int> code = host.waitExit(std::chrono::seconds(1))) return code;
    }
    return host.waitExit(std::chrono::seconds(30));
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program host({(folder / "host").string(), (folder / "Cashgate.so").string(), c.appHandle, "T001", "go"},
                 folder / "host.txt");
    EXPECT_EQ(closeLogin(host), 0) << readBytes(folder / "host.txt");
    EXPECT_NE(readBytes(folder / "host.txt").find("host: Cashgate returned"), std::string::npos);
  }
}

TEST_F(CHostTest, ACallFromAnotherThreadReturnsAtOnceAndIsLogged) {
  Program host({(folder / "other_thread_host").string(), (folder / "Cashgate.so").string(), "T001"},
               folder / "host.txt");
  EXPECT_EQ(closeLogin(host), 0) << readBytes(folder / "host.txt");
  EXPECT_NE(readBytes(folder / "host.txt").find("the call from another thread returned"), std::string::npos);
  EXPECT_NE(dayLog().find("OpenCashgateEx -> 调用来自界面线程以外的线程, 未打开窗口"), std::string::npos) << dayLog();
}

}  // namespace
