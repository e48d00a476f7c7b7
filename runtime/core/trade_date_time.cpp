/*
 * Keeps a settable clock: the base value and the tick of its setting are stored under one lock,
 * and a read adds the milliseconds since.
 */
#include "runtime/core/trade_date_time.h"

#include "platform/core/clock.h"
#include "platform/core/date_time.h"

namespace rt {

TTradeDateTime::TTradeDateTime() { SetDateTime(platform::Now()); }

double TTradeDateTime::GetDateTime() const {
  std::lock_guard lock(mutex_);
  // Unsigned subtraction survives one wrap of the tick: 2000 - 0xFFFFFC18 gives 3000.
  const uint32_t elapsed = platform::tickMs() - tick_;
  return (base_ * platform::kMsPerDay + elapsed) / platform::kMsPerDay;
}

void TTradeDateTime::SetDateTime(double value) {
  std::lock_guard lock(mutex_);
  base_ = value;
  tick_ = platform::tickMs();
}

}  // namespace rt
