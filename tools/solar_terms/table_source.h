#pragma once
// The C++ source of the calendar's solar-term table, as committed under controls/.
#include <string>

namespace solar_terms {

constexpr int kFirstYear = 1901, kLastYear = 2050;

std::string tableSource();

}  // namespace solar_terms
