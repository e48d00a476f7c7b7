#pragma once
// Appending text lines to the library's log files (GBK on disk, CR LF ends),
// which only the user may read: they hold the trader id and every transfer.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace cashgate {

// Throws std::runtime_error naming the file when it cannot be opened or written.
void appendLogLine(const std::filesystem::path& file, std::string_view line);

// The request log of a trader and day: <trader><yyyymmdd>.mlog, the trimmed
// trader id with path separators made harmless.
std::string requestLogName(std::string_view traderId, const platform::LocalTime& day);

// "yyyymmdd", "yyyy-mm-dd", "hhmmss", "hh:mm:ss" of a local time.
std::string compactDate(const platform::LocalTime& t);
std::string dashedDate(const platform::LocalTime& t);
std::string compactTime(const platform::LocalTime& t);
std::string colonTime(const platform::LocalTime& t);

}  // namespace cashgate
