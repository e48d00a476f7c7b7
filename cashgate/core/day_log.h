#pragma once
// The library's day log: logs/<yyyymmdd>.log, one line per call,
// "yyyy-mm-dd  hh:mm:ss  " and the text.
#include <string_view>

namespace cashgate {

// Throws std::runtime_error naming the file when it cannot be written.
void WriteLog(std::string_view text);

}  // namespace cashgate
