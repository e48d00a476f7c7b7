/*
 * Appends a time-stamped line to the log of the current day. The clock is read once, so the file
 * name and the stamp agree even at midnight.
 */
#include "cashgate/core/day_log.h"

#include <string>

#include "cashgate/core/app_path.h"
#include "cashgate/core/log_file.h"

namespace cashgate {

void WriteLog(std::string_view text) {
  const platform::LocalTime now = platform::clock().localNow();
  appendLogLine(logPath() / (compactDate(now) + ".log"),
                dashedDate(now) + "  " + colonTime(now) + "  " + std::string(text));
}

}  // namespace cashgate
