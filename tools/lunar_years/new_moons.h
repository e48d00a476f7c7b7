#pragma once
// The moments of new moon: the moon's apparent geocentric longitude equals the sun's.
#include <vector>

namespace lunar_years {

// The new moon nearest to a Julian day (Universal Time), as a Julian day in Universal Time.
double newMoonNearUt(double jdUt);
// Every new moon from the one at or before firstJdUt to the first after lastJdUt.
std::vector<double> newMoonsUt(double firstJdUt, double lastJdUt);

}  // namespace lunar_years
