#pragma once
// ΔT = TT − UT in seconds, for the years the calendar covers (1900-2050).

namespace solar_terms {

// year is fractional: 2000.5 is the middle of 2000.
double deltaTSeconds(double year);

}  // namespace solar_terms
