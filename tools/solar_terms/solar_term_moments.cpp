#include "tools/solar_terms/solar_term_moments.h"

#include <libnova/julian_day.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <cmath>
#include <stdexcept>

#include "tools/solar_terms/delta_t.h"

namespace solar_terms {

namespace {

constexpr double kAberrationConstantDegrees = 20.4898 / 3600.0;
constexpr double kChinaStandardTimeDays = 8.0 / 24.0;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerArcsecond = kPi / (180.0 * 3600.0);
constexpr double kJ2000 = 2451545.0;

// The library gives the sun's place on the ecliptic and equinox of J2000 and
// its own ecliptic precession answers nothing, so the longitude is carried to
// the equinox of date here (Meeus, Astronomical Algorithms, 21.5 and 21.7, from J2000).
double precessFromJ2000(double longitudeDegrees, double latitudeDegrees, double jde) {
  const double t = (jde - kJ2000) / 36525.0;
  const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kRadiansPerArcsecond;
  const double bigPi = 174.876384 * kPi / 180.0 + (-869.8089 * t + 0.03536 * t * t) * kRadiansPerArcsecond;
  const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kRadiansPerArcsecond;
  const double lambda = longitudeDegrees * kPi / 180.0, beta = latitudeDegrees * kPi / 180.0;
  const double a = std::cos(eta) * std::cos(beta) * std::sin(bigPi - lambda) - std::sin(eta) * std::sin(beta);
  const double b = std::cos(beta) * std::cos(bigPi - lambda);
  return (p + bigPi - std::atan2(a, b)) * 180.0 / kPi;
}

// The sun's apparent geocentric longitude in degrees at a Julian ephemeris day:
// the full VSOP87 position (FK5), precessed to the date, corrected for
// nutation and aberration.
double apparentSolarLongitude(double jde) {
  ln_helio_posn sun;
  ln_get_solar_geom_coords(jde, &sun);
  ln_nutation nutation;
  ln_get_nutation(jde, &nutation);
  const double ofDate = precessFromJ2000(sun.L, sun.B, jde);
  const double apparent = ofDate + nutation.longitude - kAberrationConstantDegrees / sun.R;
  return std::fmod(std::fmod(apparent, 360.0) + 360.0, 360.0);
}

double signedDifference(double targetDegrees, double longitude) {
  double d = std::fmod(targetDegrees - longitude, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

double termMomentUt(int year, int term) {
  if (term < 0 || term > 23) throw std::out_of_range("solar term index");
  const double target = std::fmod(285.0 + 15.0 * term, 360.0);
  // The first term of month m falls near its 6th, the second near its 21st.
  ln_date guess{year, term / 2 + 1, term % 2 == 0 ? 6 : 21, 0, 0, 0};
  double jde = ln_get_julian_day(&guess);
  for (int step = 0; step < 50; ++step) {
    // The sun moves about 360° in 365.24 days.
    const double correction = signedDifference(target, apparentSolarLongitude(jde)) * 365.2422 / 360.0;
    jde += correction;
    if (std::fabs(correction) < 1e-8) break;
  }
  return universalTimeOf(jde);
}

CivilDate termDateCst(int year, int term) {
  ln_date date;
  // A Julian day starts at noon; half a day on makes the whole part the civil day.
  ln_get_date(std::floor(termMomentUt(year, term) + kChinaStandardTimeDays + 0.5) - 0.5 + 1e-6, &date);
  return {date.years, date.months, date.days};
}

double secondsFromMidnightCst(int year, int term) {
  const double local = termMomentUt(year, term) + kChinaStandardTimeDays + 0.5;
  const double fraction = local - std::floor(local);
  return std::min(fraction, 1.0 - fraction) * 86400.0;
}

std::array<uint8_t, 12> yearRow(int year) {
  std::array<uint8_t, 12> row{};
  for (int month = 1; month <= 12; ++month) {
    const CivilDate first = termDateCst(year, 2 * month - 2), second = termDateCst(year, 2 * month - 1);
    if (first.month != month || second.month != month || first.day < 0 || first.day > 15 || second.day < 15 ||
        second.day > 30)
      throw std::runtime_error("a solar term fell outside its month");
    row[month - 1] = static_cast<uint8_t>((15 - first.day) * 16 + (second.day - 15));
  }
  return row;
}

}  // namespace solar_terms
