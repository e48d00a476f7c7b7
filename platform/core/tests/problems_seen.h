#pragma once
// The problems reported while a test runs, from any thread, and whatever else
// the test adds (the text of what a call threw, say).
#include <mutex>
#include <string>

#include "platform/core/problem_report.h"

namespace platform::testing {

class ProblemsSeen {
 public:
  ProblemsSeen() {
    setProblemReporter([this](const std::string& message) { add(message); });
  }
  ~ProblemsSeen() { setProblemReporter(nullptr); }
  ProblemsSeen(const ProblemsSeen&) = delete;
  ProblemsSeen& operator=(const ProblemsSeen&) = delete;

  void add(const std::string& text) {
    std::lock_guard lock(m_);
    all_ += text + "\n";
  }
  std::string all() {
    std::lock_guard lock(m_);
    return all_;
  }

 private:
  std::mutex m_;
  std::string all_;
};

}  // namespace platform::testing
