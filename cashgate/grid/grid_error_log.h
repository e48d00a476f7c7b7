#pragma once
// The grid formatter's error log: logs/<yyyymmdd>.txt beside the calling
// program, one line per error, "yyyymmdd: " and the text. The formatter's
// errors never reach the user; they end up here.
#include <string_view>

namespace cashgate {

// A log that cannot be written is noted on standard error: an error while
// reporting an error must not stop the grid.
void WriteErrorLog(std::string_view text);

}  // namespace cashgate
