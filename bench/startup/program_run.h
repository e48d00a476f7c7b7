#pragma once
// What the start-up and idle-memory benchmarks share: a display for the
// programs they start, a program folder for Client with the stand-in system
// module and the testbed page module, the loopback market server it logs in
// to, and a program started with the end-after-shown switch and timed to its
// first window on screen.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testbed {
class MarketServer;
}
namespace testbed::testing {
class ProgramFolder;
}

namespace bench {

using Clock = std::chrono::steady_clock;

// The demo trader's program folder and the market server that serves it.
class ClientFolder {
 public:
  ClientFolder();
  ~ClientFolder();

  std::string client() const;
  std::vector<std::string> loginArguments() const { return {"0", kUser, kPassword}; }
  uint16_t marketPort() const;
  // A fresh connection, one LOGIN request and its reply, as a bare socket does them.
  double loginRoundTripMs() const;

  static constexpr const char* kUser = "trader1";
  static constexpr const char* kPassword = "pw1";

 private:
  std::unique_ptr<testbed::MarketServer> market_;
  std::unique_ptr<testbed::testing::ProgramFolder> folder_;
};

// The benchmarks' bare Qt Widgets program: one window of the main window's size.
std::string bareWindowProgram();
// Its arguments for a status bar that scrolls notice as Client's does.
std::vector<std::string> scrollingNoticeArguments(const std::string& notice);

// A program started with CLIENT_END_AFTER_SHOWN; killed by its id if it still
// runs when this goes.
class ProgramRun {
 public:
  ProgramRun(const std::string& program, const std::vector<std::string>& arguments, int endAfterShownMs);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Milliseconds from the start to the "window shown" line; throws when the
  // program ends or stays silent for longer than the bound.
  double waitShownMs(std::chrono::milliseconds bound);
  // Waits for the end by itself (bounded); throws on a non-zero exit code.
  // Answers the processor time the program used, in milliseconds, its
  // module checks included: a figure the load of a shared machine moves less.
  double waitEnd(std::chrono::milliseconds bound);
  // The processor time of all its threads so far, in milliseconds.
  double processorMsSoFar() const;
  pid_t pid() const { return pid_; }

 private:
  std::string program_;
  Clock::time_point started_;
  pid_t pid_ = -1;
  int output_ = -1;
};

// Client and the bare window (with its arguments) started side by side, each
// ending by itself endAfterShown after its window was shown; made once both
// windows are on screen.
struct SideBySide {
  SideBySide(const ClientFolder& folder, const std::vector<std::string>& bareArguments,
             std::chrono::milliseconds endAfterShown);
  // Waits for both to end by themselves.
  void waitEnd();

  ProgramRun bare, client;
};

// The body of a benchmark that starts Client: it finds a display (without one
// the benchmark starts itself again under xvfb-run, so the programs draw
// through a real X server; where Xvfb is missing they run on the offscreen
// platform), lays out the program folder and hands both to measure with the number of runs asked for
// ("--runs N", else runsByDefault); a failure is reported as name's. Answers
// the exit code.
int benchmarkMain(int argc, char** argv, const char* name, int runsByDefault,
                  const std::function<void(const std::string& display, int runs, ClientFolder& folder)>& measure);

// The median of the figures.
double median(std::vector<double> figures);

}  // namespace bench
