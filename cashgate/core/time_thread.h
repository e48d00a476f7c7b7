#pragma once
// Stops a host check after its time limit (TimeOut + 1 seconds by the clock
// in force).
#include <thread>

#include "platform/core/event.h"

namespace cashgate {

class THostRespondCheck;

class TTimeThread {
 public:
  TTimeThread(THostRespondCheck& owner, int seconds);
  // Ends the wait at once and joins.
  ~TTimeThread();
  TTimeThread(const TTimeThread&) = delete;
  TTimeThread& operator=(const TTimeThread&) = delete;

 private:
  THostRespondCheck& owner_;
  platform::Event quit_{platform::Event::Reset::Manual};
  std::thread thread_;
};

}  // namespace cashgate
