// Client from exec to its logged-in main window on screen (the stand-in
// system module, the testbed page module, the loopback market server) beside
// a bare Qt Widgets program that shows one window, plus one login round trip
// on a bare socket, all in the same run. Runs alternate; medians are compared.
#include <cstdio>

#include "bench/startup/program_run.h"

namespace {

using namespace std::chrono_literals;

struct StartFigures {
  double shownMs = 0;  // from the start to the window on screen
  double cpuMs = 0;    // processor time to the end right after
};

StartFigures startToShown(const std::string& program, const std::vector<std::string>& arguments) {
  bench::ProgramRun run(program, arguments, 0);
  StartFigures figures;
  figures.shownMs = run.waitShownMs(30s);
  figures.cpuMs = run.waitEnd(10s);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, "bench_startup", 9, [](const std::string& display, int runs,
                                                                 bench::ClientFolder& folder) {
    const std::string bare = bench::bareWindowProgram();
    std::printf("start-up on %s, %d runs after one to warm the caches\n", display.c_str(), runs);
    startToShown(bare, {});
    startToShown(folder.client(), folder.loginArguments());
    std::vector<double> bareMs, loginMs, clientMs, bareCpuMs, clientCpuMs;
    for (int i = 0; i < runs; ++i) {
      const StartFigures ofBare = startToShown(bare, {});
      loginMs.push_back(folder.loginRoundTripMs());
      const StartFigures ofClient = startToShown(folder.client(), folder.loginArguments());
      bareMs.push_back(ofBare.shownMs);
      bareCpuMs.push_back(ofBare.cpuMs);
      clientMs.push_back(ofClient.shownMs);
      clientCpuMs.push_back(ofClient.cpuMs);
      std::printf("run %d: Client %.1f ms (processor %.0f ms), bare window %.1f ms (processor %.0f ms), login round "
                  "trip %.2f ms\n",
                  i + 1, ofClient.shownMs, ofClient.cpuMs, ofBare.shownMs, ofBare.cpuMs, loginMs.back());
    }
    std::printf("processor time (medians): Client %.0f ms, bare window %.0f ms: ratio %.2f (goal 2.50 or less)\n",
                bench::median(clientCpuMs), bench::median(bareCpuMs),
                bench::median(clientCpuMs) / bench::median(bareCpuMs));
    const double client = bench::median(clientMs), baseline = bench::median(bareMs) + bench::median(loginMs);
    std::printf("start-up: Client %.1f ms to its logged-in main window vs bare window %.1f ms + login round trip "
                "%.2f ms: ratio %.2f (goal 2.00 or less)\n",
                client, bench::median(bareMs), bench::median(loginMs), client / baseline);
  });
}
