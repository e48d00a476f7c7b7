/*
 * Runs the measured programs as child processes and turns what they print and use into figures.
 * benchmarkMain settles the display, lays out a ClientFolder and hands it to measure, which starts
 * ProgramRuns from it. A ProgramRun forks in its constructor and reads the child's standard output
 * through a pipe: waitShownMs looks there for the line that marks the window, then waitEnd reaps
 * the child and answers its processor time. processorMsSoFar reads /proc, so it has to come before
 * waitEnd. Failures are thrown and end up in benchmarkMain as exit code 1.
 */
#include "bench/startup/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bench/bare_socket.h"
#include "testbed/corebay/tests/client_process.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// Answers what the programs run on, for the report.
std::string ensureDisplay(int argc, char** argv) {
  // Qt wants a private runtime folder, and Client keeps its instance mark there.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // The user id keeps users of one machine apart: user 1000 gets bench-runtime-1000.
    const fs::path runtime = fs::temp_directory_path() / ("bench-runtime-" + std::to_string(::getuid()));
    fs::create_directories(runtime);
    // create_directories leaves the mode of an existing folder alone, so owner-only access is set
    // outright.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  // The order counts: a platform set by the caller wins, and the Xvfb mark is tested before
  // DISPLAY because xvfb-run sets DISPLAY too.
  if (const char* platform = std::getenv("QT_QPA_PLATFORM")) return platform;
  if (std::getenv("BENCH_UNDER_XVFB")) return "Xvfb";
  if (std::getenv("DISPLAY")) return std::string("the X server at ") + std::getenv("DISPLAY");
  ::setenv("BENCH_UNDER_XVFB", "1", 1);
  // With -a xvfb-run picks a free display number, so benchmarks can run at the same time.
  std::vector<char*> command{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                             const_cast<char*>("-screen 0 1280x800x24 -nolisten tcp")};
  // The resolved path finds this program again even when argv[0] is relative.
  const std::string self = fs::canonical("/proc/self/exe").string();
  command.push_back(const_cast<char*>(self.c_str()));
  for (int i = 1; i < argc; ++i) command.push_back(argv[i]);
  // execvp needs the closing null. It returns only on failure, so the lines after it are the
  // fallback.
  command.push_back(nullptr);
  ::execvp(command[0], command.data());
  ::unsetenv("BENCH_UNDER_XVFB");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return "offscreen (xvfb-run is not installed)";
}

int runsAsked(int argc, char** argv, int byDefault) {
  // Stops one short of the end so that argv[i + 1] exists; a last "--runs" without a number leaves
  // the default. atoi gives 0 for text, so "--runs x" means one run and median has a figure to
  // work on.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) return std::max(1, std::atoi(argv[i + 1]));
  return byDefault;
}

}  // namespace

ClientFolder::ClientFolder()
    : market_(std::make_unique<testbed::MarketServer>()),
      folder_(std::make_unique<testbed::testing::ProgramFolder>(BIN_DIR)) {
  // The server exists before the folder is filled, since its port goes into Network.xml below.
  market_->serveLogin(std::make_shared<testbed::MarketLogin>(
      std::vector<testbed::MarketTrader>{{kUser, kPassword, "F001", "示范会员", "示范交易员"}}));
  folder_->copy(PAGES_PATH, "Modules/Pages/Pages.so");
  folder_->write("Modules/Modules.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Modules>\n  <Module Name=\"Pages\"/>\n</Modules>\n");
  for (const auto& picture : fs::directory_iterator(RESOURCE_DIR))
    folder_->copy(picture.path().c_str(), "Resource/" + picture.path().filename().string());
  folder_->write("Network.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network>\n"
                                "  <Server Kind=\"Trade\" Name=\"交易服务器\" ShortName=\"交易\" ShowTray=\"True\"\n"
                                "          KeepOnLine=\"5000\">\n"
                                "    <Host IP=\"127.0.0.1\" Port=\"" +
                                    std::to_string(market_->port()) + "\"/>\n  </Server>\n</Network>\n");
}

// Defined here because the header only declares the two owned types, and unique_ptr needs them
// complete to delete them.
ClientFolder::~ClientFolder() = default;

std::string ClientFolder::client() const { return (*folder_ / "Client").string(); }
uint16_t ClientFolder::marketPort() const { return market_->port(); }

double ClientFolder::loginRoundTripMs() const {
  constexpr uint16_t kLogin = 0x01F0;
  const std::string request = frame(kLogin, std::string(kUser) + '\x01' + kPassword);
  // The clock starts after the request is built but before the connection, so connecting counts
  // and framing does not.
  const auto start = Clock::now();
  BareSocket socket(market_->port());
  socket.write(request);
  socket.readPacket();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string bareWindowProgram() { return BARE_WINDOW_PATH; }

std::vector<std::string> scrollingNoticeArguments(const std::string& notice) {
  return {"--scrolling-notice", notice};
}

ProgramRun::ProgramRun(const std::string& program, const std::vector<std::string>& arguments, int endAfterShownMs)
    : program_(fs::path(program).filename()) {
  std::vector<std::string> texts{program};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  // The pointers lead into texts, so they are taken only after its last insertion, which could
  // have moved the strings.
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  int pipe[2];
  // O_CLOEXEC keeps both ends out of programs started later; the copy dup2 makes as descriptor 1
  // lacks the flag and survives exec. A write end left open elsewhere would hide the end of output
  // from waitShownMs.
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const std::string endAfter = std::to_string(endAfterShownMs);
  // Taken before fork, so the time to the window includes fork and exec.
  started_ = Clock::now();
  pid_ = ::fork();
  // The child's setenv calls leave this process alone. If exec fails, _exit skips the exit
  // handlers and buffered output copied from the parent, and waitEnd reports the 127 as an error.
  if (pid_ == 0) {
    ::dup2(pipe[1], 1);
    ::setenv("CLIENT_END_AFTER_SHOWN", endAfter.c_str(), 1);
    ::setenv("LD_LIBRARY_PATH", BIN_DIR, 1);  // Client's shared libraries
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  output_ = pipe[0];
}

ProgramRun::~ProgramRun() {
  // After waitEnd pid_ is -1, so an id the system may have given away again is not signalled.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ::close(output_);
}

double ProgramRun::waitShownMs(std::chrono::milliseconds bound) {
  // The bound counts from the program's start, not from this call.
  const auto deadline = started_ + bound;
  std::string output;
  // Output is gathered across reads because the line may arrive in pieces.
  while (output.find("window shown\n") == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{output_, POLLIN, 0};
    if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0)
      throw std::runtime_error(program_ + " showed no window in time");
    char bytes[512];
    const ssize_t got = ::read(output_, bytes, sizeof bytes);
    if (got <= 0) throw std::runtime_error(program_ + " ended before its window was shown");
    output.append(bytes, static_cast<std::size_t>(got));
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
}

double ProgramRun::waitEnd(std::chrono::milliseconds bound) {
  const auto deadline = Clock::now() + bound;
  int status = 0;
  rusage usage{};
  // wait4 has no timeout, hence the polling. It reports the usage of this one child, where
  // RUSAGE_CHILDREN would add up both programs of a SideBySide.
  while (::wait4(pid_, &status, WNOHANG, &usage) != pid_) {
    if (Clock::now() > deadline) throw std::runtime_error(program_ + " did not end by itself");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Cleared before the exit status is checked, so the destructor leaves the reaped id alone even
  // when that check throws.
  pid_ = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program_ + " ended with an error");
  auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// With 100 ticks a second, 150 user and 50 system ticks give 200 * 1000 / 100 = 2000 ms, in steps
// of 10 ms.
double ProgramRun::processorMsSoFar() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the name, which may hold spaces: the state is field 3,
  // the user and system times of all threads are fields 14 and 15.
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) throw std::runtime_error(program_ + " has no processor times");
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string skipped;
  // Skips the eleven fields 3 to 13, so the next one read is field 14.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  double userTicks = 0, systemTicks = 0;
  if (!(fields >> userTicks >> systemTicks)) throw std::runtime_error(program_ + " has no processor times");
  return (userTicks + systemTicks) * 1e3 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Both programs are started before either is waited for, bare first as the members are declared.
// If a wait throws, the members' destructors kill both.
SideBySide::SideBySide(const ClientFolder& folder, const std::vector<std::string>& bareArguments,
                       std::chrono::milliseconds endAfterShown)
    : bare(bareWindowProgram(), bareArguments, static_cast<int>(endAfterShown.count())),
      client(folder.client(), folder.loginArguments(), static_cast<int>(endAfterShown.count())) {
  bare.waitShownMs(std::chrono::seconds(30));
  client.waitShownMs(std::chrono::seconds(30));  // shown later than the bare window
}

void SideBySide::waitEnd() {
  bare.waitEnd(std::chrono::seconds(30));
  client.waitEnd(std::chrono::seconds(30));
}

int benchmarkMain(int argc, char** argv, const char* name, int runsByDefault,
                  const std::function<void(const std::string& display, int runs, ClientFolder& folder)>& measure) {
  // Comes before the folder is made: it may replace this process, which would run no destructors,
  // and the programs inherit the environment it sets.
  const std::string display = ensureDisplay(argc, argv);
  const int runs = runsAsked(argc, argv, runsByDefault);
  try {
    ClientFolder folder;
    measure(display, runs, folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return 1;
  }
  return 0;
}

// Sorts its own copy: {3, 1, 2} gives 2 and {4, 1, 2, 3} gives (2 + 3) / 2 = 2.5. The list must
// not be empty.
double median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  const std::size_t n = figures.size();
  return n % 2 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2;
}

}  // namespace bench
