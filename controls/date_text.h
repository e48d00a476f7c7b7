#pragma once
// The date edit's texts: dates written and read as year, month and day with
// "-" between them (the separator of the Chinese locale the system runs in).
#include <optional>
#include <string>

#include "platform/core/date_time.h"

// "2024-02-10"; "2024-2-1" and "2024/02/10" are read too, blanks around ignored.
// Nothing for any other text or a day the month lacks.
std::optional<platform::TDateTime> TryTextToDate(const std::string& text);
// "YYYY-MM-DD".
std::string DateToText(platform::TDateTime date);
// Empty, or only the mask's separators and blanks ("    -  -  ").
bool IsBlankDateText(const std::string& text);
// The date of the text at 00:00; today at 00:00 for a blank text or one that is no date.
platform::TDateTime ParseDateText(const std::string& text);
