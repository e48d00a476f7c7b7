// The resident memory of Client logged in with the testbed page module, 10 s
// after its main window was shown, beside the bare Qt Widgets window of the
// start-up benchmark 10 s after it was shown; both run side by side.
#include <cstdio>
#include <fstream>
#include <thread>

#include "bench/startup/program_run.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kIdle = 10s;

struct Resident {
  double totalMb = 0, anonymousMb = 0, fileMb = 0;
};

Resident residentOf(pid_t pid) {
  Resident resident;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  double kb = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kb) resident.totalMb = kb / 1024;
    if (key == "RssAnon:" && status >> kb) resident.anonymousMb = kb / 1024;
    if (key == "RssFile:" && status >> kb) resident.fileMb = kb / 1024;
  }
  return resident;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, "bench_idle_memory", 3, [](const std::string& display, int runs,
                                                                     bench::ClientFolder& folder) {
    std::printf("idle memory on %s, %d runs\n", display.c_str(), runs);
    std::vector<double> bareMb, clientMb;
    for (int i = 0; i < runs; ++i) {
      // Each ends by itself a while after it is measured.
      bench::SideBySide programs(folder, {}, kIdle + 5s);
      std::this_thread::sleep_for(kIdle);
      const Resident ofBare = residentOf(programs.bare.pid()), ofClient = residentOf(programs.client.pid());
      programs.waitEnd();
      bareMb.push_back(ofBare.totalMb);
      clientMb.push_back(ofClient.totalMb);
      std::printf("run %d: Client %.1f MB (anonymous %.1f, files %.1f), bare window %.1f MB (anonymous %.1f, files "
                  "%.1f)\n",
                  i + 1, ofClient.totalMb, ofClient.anonymousMb, ofClient.fileMb, ofBare.totalMb, ofBare.anonymousMb,
                  ofBare.fileMb);
    }
    const double client = bench::median(clientMb), bare = bench::median(bareMb);
    std::printf("idle memory: Client %.1f MB resident 10 s after its logged-in main window was shown vs bare window "
                "%.1f MB: ratio %.2f (goal 1.50 or less)\n",
                client, bare, client / bare);
  });
}
