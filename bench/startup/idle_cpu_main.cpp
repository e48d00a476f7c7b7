// The processor time of Client logged in with the testbed page module and
// left alone (the notice scrolling in its status bar, the clock ticking,
// keep-alives going out) over a minute after its main window was shown,
// beside a bare Qt Widgets window of the same size whose status bar scrolls
// the same notice at the same rate; both run side by side, all threads count.
#include <cstdio>
#include <thread>

#include "bench/startup/program_run.h"

namespace {

using namespace std::chrono_literals;
// The tail of the start-up (the first notice comes a second after the window) is left out.
constexpr auto kSettle = 5s;
constexpr auto kIdle = 60s;
// The first notice of the testbed page module.
constexpr const char* kNotice = "交易所公告: 本周五 15:30 起系统维护, 请提前安排交易";

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, "bench_idle_cpu", 3, [](const std::string& display, int runs,
                                                                  bench::ClientFolder& folder) {
    std::printf("idle processor time on %s, %d runs of %lld s each\n", display.c_str(), runs,
                static_cast<long long>(kIdle.count()));
    std::vector<double> bareMs, clientMs;
    for (int i = 0; i < runs; ++i) {
      bench::SideBySide programs(folder, bench::scrollingNoticeArguments(kNotice), kSettle + kIdle + 5s);
      std::this_thread::sleep_for(kSettle);
      const double bareBefore = programs.bare.processorMsSoFar(), clientBefore = programs.client.processorMsSoFar();
      std::this_thread::sleep_for(kIdle);
      bareMs.push_back(programs.bare.processorMsSoFar() - bareBefore);
      clientMs.push_back(programs.client.processorMsSoFar() - clientBefore);
      programs.waitEnd();
      const double idleMs = std::chrono::duration<double, std::milli>(kIdle).count();
      std::printf("run %d: Client %.0f ms (%.1f%% of a core), bare window %.0f ms (%.1f%%)\n", i + 1,
                  clientMs.back(), 100 * clientMs.back() / idleMs, bareMs.back(), 100 * bareMs.back() / idleMs);
    }
    const double client = bench::median(clientMs), bare = bench::median(bareMs);
    std::printf("idle processor time: Client %.0f ms over %lld s after its logged-in main window was shown vs bare "
                "window scrolling the same notice %.0f ms: ratio %.2f (goal 1.50 or less)\n",
                client, static_cast<long long>(kIdle.count()), bare, client / bare);
  });
}
