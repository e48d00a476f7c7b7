#pragma once
// What the start-up and idle-memory benchmarks share: a display for the
// programs they start, a program folder for Client with the stand-in system
// module and the testbed page module, the loopback market server it logs in
// to, and a program started with the end-after-shown switch and timed to its
// first window on screen.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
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

// Without a display the benchmark starts itself again under xvfb-run, so the
// programs draw through a real X server; where Xvfb is missing they run on
// the offscreen platform. Answers what they run on, for the report.
std::string ensureDisplay(int argc, char** argv);

// The number after "--runs" on the command line, or the default.
int runsAsked(int argc, char** argv, int byDefault);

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
  pid_t pid() const { return pid_; }

 private:
  std::string program_;
  Clock::time_point started_;
  pid_t pid_ = -1;
  int output_ = -1;
};

// The median of the figures.
double median(std::vector<double> figures);

}  // namespace bench
