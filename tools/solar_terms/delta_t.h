#pragma once
// ΔT = TT − UT in seconds, for the years the calendar covers (1900-2050).

namespace solar_terms {

// year is fractional: 2000.5 is the middle of 2000.
double deltaTSeconds(double year);
// The moment in Universal Time of a moment in dynamical time, both Julian days.
double universalTimeOf(double jde);

}  // namespace solar_terms
