#pragma once
// The console report of a benchmark run that also keeps each benchmark's real
// time in milliseconds, so the program can print its ratio to the baseline.
// With repetitions the median stands for the benchmark. A benchmark run with
// arguments is kept under its name and arguments ("BM_Write/8000").
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class MillisecondsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        const std::string& args = run.run_name.args;
        milliseconds[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> milliseconds;
};

}  // namespace bench
