#include "tools/lunar_years/new_moons.h"

#include <libnova/lunar.h>
#include <libnova/solar.h>

#include <cmath>
#include <stdexcept>

#include "tools/solar_terms/delta_t.h"

namespace lunar_years {

namespace {

constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kAberrationConstantDegrees = 20.4898 / 3600.0;

// The moon's longitude minus the sun's, in (−180°, 180°]. The library gives both
// on the ecliptic and equinox of J2000; precession and nutation move both alike
// and cancel, the sun's aberration does not (the moon's is a few hundredths of
// an arcsecond). The lunar series is cut at precision (0 for the whole series).
double elongationDegrees(double jde, double precision) {
  ln_lnlat_posn moon;
  ln_get_lunar_ecl_coords(jde, &moon, precision);
  ln_helio_posn earth;
  ln_get_solar_geom_coords(jde, &earth);
  const double sun = earth.L - kAberrationConstantDegrees / earth.R;
  double d = std::fmod(moon.lng - sun, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The whole series costs fifty times a cut one that errs by a few arcminutes:
// the cut one finds the moment and the rate, the whole one the last minutes.
constexpr double kCutPrecision = 0.0001;

double elongationRate(double jde) {
  constexpr double kHalfHour = 1.0 / 48;
  return (elongationDegrees(jde + kHalfHour, kCutPrecision) - elongationDegrees(jde - kHalfHour, kCutPrecision)) /
         (2 * kHalfHour);
}

double settle(double jde, double precision, double toleranceDays) {
  for (int step = 0; step < 20; ++step) {
    const double correction = -elongationDegrees(jde, precision) / elongationRate(jde);
    jde += correction;
    if (std::fabs(correction) < toleranceDays) return jde;
  }
  throw std::runtime_error("the new moon search did not settle");
}

}  // namespace

double newMoonNearUt(double jdUt) {
  constexpr double kTenthOfASecond = 0.1 / 86400;
  // Within a few minutes on the cut series, then to a tenth of a second on the whole one.
  const double jde = settle(settle(jdUt, kCutPrecision, 1e-4), 0, kTenthOfASecond);
  return solar_terms::universalTimeOf(jde);
}

std::vector<double> newMoonsUt(double firstJdUt, double lastJdUt) {
  std::vector<double> moons;
  double moon = newMoonNearUt(firstJdUt);
  if (moon > firstJdUt) moon = newMoonNearUt(moon - kSynodicMonthDays);
  moons.push_back(moon);
  while (moons.back() <= lastJdUt) moons.push_back(newMoonNearUt(moons.back() + kSynodicMonthDays));
  return moons;
}

}  // namespace lunar_years
