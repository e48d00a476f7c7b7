#pragma once
// A waitable event: auto-reset wakes one waiter and clears itself, manual-reset
// stays set until reset.
#include <condition_variable>
#include <mutex>

namespace platform {

class Event {
 public:
  enum class Reset { Auto, Manual };
  explicit Event(Reset reset, bool initiallySet = false) : manual_(reset == Reset::Manual), set_(initiallySet) {}

  void set();
  void reset();
  bool isSet() const;
  // Waits until set; timeoutMs < 0 waits for ever. True when the event was set.
  bool wait(int timeoutMs = -1);

 private:
  const bool manual_;
  bool set_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
};

}  // namespace platform
