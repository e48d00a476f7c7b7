#pragma once
// Trace lines for a debugger: "☆ " and the text, or "★ ", a number and ":"
// before the text when a number is given.
#include <cstdint>
#include <string_view>

namespace rt {

void DebugTrace(std::string_view text, int32_t number = 0);

}  // namespace rt
