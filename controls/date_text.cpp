#include "controls/date_text.h"

#include <cmath>
#include <regex>

#include "platform/core/format_date_time.h"

std::optional<platform::TDateTime> TryTextToDate(const std::string& text) {
  // Never destroyed: in a program that also loads the web engine, the pattern's
  // shared state may use that library's copy of its vtable at exit, which the
  // undefined-behaviour sanitizer cannot check.
  static const std::regex& pattern = *new std::regex(R"(\s*(\d{4})([-/])(\d{1,2})\2(\d{1,2})\s*)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  return platform::TryEncodeDateTime({std::stoi(match[1]), std::stoi(match[3]), std::stoi(match[4])});
}

std::string DateToText(platform::TDateTime date) { return platform::FormatDateTime("yyyy-mm-dd", date); }

bool IsBlankDateText(const std::string& text) { return text.find_first_not_of(" -/") == std::string::npos; }

platform::TDateTime ParseDateText(const std::string& text) {
  if (!IsBlankDateText(text))
    if (const auto date = TryTextToDate(text)) return *date;
  return platform::Today();
}
