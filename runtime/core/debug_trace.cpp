/*
 * Puts a marker before the text and hands it to the debug output; 0 means no number.
 */
#include "runtime/core/debug_trace.h"

#include "platform/core/debug_output.h"

namespace rt {

void DebugTrace(std::string_view text, int32_t number) {
  if (number == 0) {
    platform::debugOutput("☆ " + std::string(text));
  } else {
    platform::debugOutput("★ " + std::to_string(number) + ":" + std::string(text));
  }
}

}  // namespace rt
