// Client from exec to its logged-in main window on screen (the stand-in
// system module, the testbed page module, the loopback market server) beside
// a bare Qt Widgets program that shows one window, plus one login round trip
// on a bare socket, all in the same run. Runs alternate; medians are compared.
#include <cstdio>
#include <exception>

#include "bench/startup/program_run.h"

namespace {

using namespace std::chrono_literals;

double startToShownMs(const std::string& program, const std::vector<std::string>& arguments) {
  bench::ProgramRun run(program, arguments, 0);
  const double ms = run.waitShownMs(30s);
  run.waitEnd(10s);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string display = bench::ensureDisplay(argc, argv);
  const int runs = bench::runsAsked(argc, argv, 9);
  try {
    bench::ClientFolder folder;
    const std::string bare = bench::bareWindowProgram();
    std::printf("start-up on %s, %d runs after one to warm the caches\n", display.c_str(), runs);
    startToShownMs(bare, {});
    startToShownMs(folder.client(), folder.loginArguments());
    std::vector<double> bareMs, loginMs, clientMs;
    for (int i = 0; i < runs; ++i) {
      bareMs.push_back(startToShownMs(bare, {}));
      loginMs.push_back(folder.loginRoundTripMs());
      clientMs.push_back(startToShownMs(folder.client(), folder.loginArguments()));
      std::printf("run %d: Client %.1f ms, bare window %.1f ms, login round trip %.2f ms\n", i + 1, clientMs.back(),
                  bareMs.back(), loginMs.back());
    }
    const double client = bench::median(clientMs), baseline = bench::median(bareMs) + bench::median(loginMs);
    std::printf("start-up: Client %.1f ms to its logged-in main window vs bare window %.1f ms + login round trip "
                "%.2f ms: ratio %.2f (goal 2.00 or less)\n",
                client, bench::median(bareMs), bench::median(loginMs), client / baseline);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_startup: %s\n", error.what());
    return 1;
  }
  return 0;
}
