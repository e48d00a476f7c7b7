#pragma once
// The end of a time-out that spans several socket waits (a whole read, a
// connect with its proxy handshake). Socket waits run on real time.
#include <chrono>

namespace platform {

class Deadline {
 public:
  // A negative time-out never ends.
  explicit Deadline(int timeoutMs)
      : endless_(timeoutMs < 0), end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {}

  // Milliseconds left for a wait: -1 for no limit, 0 once passed.
  int remainingMs() const {
    if (endless_) return -1;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
  }
  bool passed() const { return !endless_ && std::chrono::steady_clock::now() >= end_; }

 private:
  bool endless_;
  std::chrono::steady_clock::time_point end_;
};

}  // namespace platform
