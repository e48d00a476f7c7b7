#pragma once
// The server clock: a date-time taken at some tick, advanced by the ticks
// since. Set on one thread, read on others: the pair is read and written
// under one lock, so a reader never combines an old base with a new tick.
#include <cstdint>
#include <mutex>

namespace rt {

class TTradeDateTime {
 public:
  // Starts at the local time now.
  TTradeDateTime();

  // Base advanced by the milliseconds since it was set (right across a tick wrap).
  double GetDateTime() const;
  void SetDateTime(double value);

 private:
  mutable std::mutex mutex_;
  double base_;
  uint32_t tick_;
};

}  // namespace rt
