#include "tools/solar_terms/delta_t.h"

#include <libnova/julian_day.h>

#include <array>
#include <cmath>

namespace solar_terms {

namespace {

// Observed ΔT at the start of 2005 to 2024 (IERS), seconds.
constexpr int kFirstObservedYear = 2005;
constexpr std::array<double, 20> kObserved = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28,
                                              67.64, 68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18};

// Espenak and Meeus' polynomials, fitted to the observed values of the twentieth century.
double polynomial(double y) {
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  const double t = y - 2000;
  return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
         0.00002373599 * std::pow(t, 5);
}

}  // namespace

double deltaTSeconds(double year) {
  if (year < kFirstObservedYear) return polynomial(year);
  const double last = kFirstObservedYear + static_cast<double>(kObserved.size()) - 1;
  if (year < last) {
    const int i = static_cast<int>(year) - kFirstObservedYear;
    const double f = year - std::floor(year);
    return kObserved[i] + f * (kObserved[i + 1] - kObserved[i]);
  }
  // Beyond the observations: Espenak and Meeus' prediction for 2005-2050,
  // shifted to meet the last observed value, so the table has no jump.
  const auto prediction = [](double y) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  };
  return kObserved.back() + prediction(year) - prediction(last);
}

double universalTimeOf(double jde) {
  ln_date date;
  ln_get_date(jde, &date);
  const double year = date.years + (date.months - 1) / 12.0 + (date.days - 1) / 365.25;
  return jde - deltaTSeconds(year) / 86400.0;
}

}  // namespace solar_terms
