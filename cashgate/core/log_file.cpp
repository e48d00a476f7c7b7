/*
 * Writes GBK text lines to files opened for the user alone and builds the date and time texts that
 * name and stamp them. Each append opens, writes and closes the file, so no handle or other state
 * lives on between calls.
 */
#include "cashgate/core/log_file.h"

#include <cstdio>
#include <stdexcept>

#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "platform/core/user_only_file.h"

namespace cashgate {

void appendLogLine(const std::filesystem::path& file, std::string_view line) {
  const std::string bytes = platform::toGbk(line) + "\r\n";
  std::FILE* out = platform::openUserOnlyForAppend(file);  // throws why it cannot
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // The file is closed first, even after a short write. A failing close counts as well, since
  // buffered bytes may reach the disk only then.
  if (std::fclose(out) != 0 || !written) throw std::runtime_error("cannot write log file " + file.string());
}

namespace {
std::string print(const char* format, int a, int b, int c) {
  char out[32];
  std::snprintf(out, sizeof out, format, a, b, c);
  return out;
}
}  // namespace

std::string requestLogName(std::string_view traderId, const platform::LocalTime& day) {
  // Trader ids name the file; a separator must not lead out of the log folder.
  std::string name = platform::Trim(traderId);
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  }
  // The id " T001 " on 9 March 2026 gives "T00120260309.mlog".
  return name + compactDate(day) + ".mlog";
}

std::string compactDate(const platform::LocalTime& t) { return print("%04d%02d%02d", t.year, t.month, t.day); }
std::string dashedDate(const platform::LocalTime& t) { return print("%04d-%02d-%02d", t.year, t.month, t.day); }
std::string compactTime(const platform::LocalTime& t) { return print("%02d%02d%02d", t.hour, t.minute, t.second); }
std::string colonTime(const platform::LocalTime& t) { return print("%02d:%02d:%02d", t.hour, t.minute, t.second); }

}  // namespace cashgate
