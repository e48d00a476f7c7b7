#pragma once
// The City dictionary for one province, asked of the fund server.
#include <string>

namespace cashgate {

// Replaces the City dictionary with the province's cities, or the one entry
// "--" ("请选择省") when it has none. A failed request throws with the message
// the user sees, and leaves no City dictionary.
void GetCityByProvince(const std::string& provinceCode);

}  // namespace cashgate
