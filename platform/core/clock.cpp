/*
 * Supplies the program's time through one replaceable Clock pointer; clock() falls back to the
 * built-in system clock while it is null. The system clock takes ticks from the steady clock,
 * which setting the time of day does not move, and calendar time from the system's. The manual
 * clock keeps both values itself. Its advance() goes through a day number, by the two civil date
 * helpers, so that a step past midnight carries into months and leap years.
 */
#include "clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

SystemClock systemClock;
std::atomic<Clock*> current{nullptr};

// Days from 1970-01-01 for a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March here, which puts the leap day last: January and February belong
  // to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0. 2000-03-01 gives doy 0 in era 5, so the result is 5 * 146097 - 719468 =
  // 11017.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Division truncates towards zero, so negative days are shifted first to round down.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365: doe 1460, the last day of a leap year, gives
  // 1459 / 365 = 3 and not 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

}  // namespace

Clock& clock() {
  Clock* c = current.load(std::memory_order_acquire);
  return c ? *c : systemClock;
}

// Release pairs with the acquire in clock(): a thread that sees the new pointer also sees the
// clock it points to as constructed.
void setClock(Clock* clock) { current.store(clock, std::memory_order_release); }

uint32_t SystemClock::tickMs() const {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

LocalTime SystemClock::localNow() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
          static_cast<int>(ms)};
}

void SystemClock::sleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

ManualClock::ManualClock(uint32_t tick, LocalTime local) : tick_(tick), local_(local) {}

LocalTime ManualClock::localNow() const {
  std::lock_guard lock(localMutex_);
  return local_;
}

void ManualClock::setLocal(LocalTime local) {
  std::lock_guard lock(localMutex_);
  local_ = local;
}

void ManualClock::advance(uint32_t ms) {
  tick_.fetch_add(ms);
  std::lock_guard lock(localMutex_);
  int64_t totalMs = ((static_cast<int64_t>(local_.hour) * 60 + local_.minute) * 60 + local_.second) * 1000 +
                    local_.millisecond + ms;
  // 23:59:59.500 plus 1000 ms is 86400500 ms: one day is carried and 500 ms remain.
  int64_t days = daysFromCivil(local_.year, static_cast<unsigned>(local_.month),
                               static_cast<unsigned>(local_.day)) + totalMs / 86400000;
  totalMs %= 86400000;
  civilFromDays(days, local_.year, local_.month, local_.day);
  local_.hour = static_cast<int>(totalMs / 3600000);
  local_.minute = static_cast<int>(totalMs / 60000 % 60);
  local_.second = static_cast<int>(totalMs / 1000 % 60);
  local_.millisecond = static_cast<int>(totalMs % 1000);
}

}  // namespace platform
