// The resident memory of Client logged in with the testbed page module, 10 s
// after its main window was shown, beside the bare Qt Widgets window of the
// start-up benchmark 10 s after it was shown; both run side by side.
#include <cstdio>
#include <exception>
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
  const std::string display = bench::ensureDisplay(argc, argv);
  const int runs = bench::runsAsked(argc, argv, 3);
  try {
    bench::ClientFolder folder;
    std::printf("idle memory on %s, %d runs\n", display.c_str(), runs);
    std::vector<double> bareMb, clientMb;
    for (int i = 0; i < runs; ++i) {
      // Each ends by itself a while after it is measured.
      const int endAfterMs = std::chrono::duration_cast<std::chrono::milliseconds>(kIdle + 5s).count();
      bench::ProgramRun bare(bench::bareWindowProgram(), {}, endAfterMs);
      bench::ProgramRun client(folder.client(), folder.loginArguments(), endAfterMs);
      bare.waitShownMs(30s);
      client.waitShownMs(30s);  // shown later than the bare window
      std::this_thread::sleep_for(kIdle);
      const Resident ofBare = residentOf(bare.pid()), ofClient = residentOf(client.pid());
      bare.waitEnd(30s);
      client.waitEnd(30s);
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
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_idle_memory: %s\n", error.what());
    return 1;
  }
  return 0;
}
