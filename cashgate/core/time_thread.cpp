#include "cashgate/core/time_thread.h"

#include "cashgate/core/host_respond_check.h"
#include "platform/core/clock.h"

namespace cashgate {
namespace {
// How often the limit is checked; the clock may be a test's, so it is not waited on.
constexpr int kCheckEveryMs = 50;
}  // namespace

TTimeThread::TTimeThread(THostRespondCheck& owner, int seconds)
    : owner_(owner), thread_([this, seconds, start = platform::tickMs()] {
        while (platform::ticksSince(start) < static_cast<uint32_t>(seconds) * 1000) {
          if (quit_.wait(kCheckEveryMs)) return;
        }
        owner_.Stop();
      }) {}

TTimeThread::~TTimeThread() {
  quit_.set();
  if (thread_.joinable()) thread_.join();
}

}  // namespace cashgate
