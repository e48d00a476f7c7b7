#pragma once
// A column's display pattern as a spreadsheet's number format, so a number
// or date exported to a workbook shows as it did in the grid and stays a value
// the user can sort and compute with.
#include <string>
#include <string_view>

namespace platform {

// A FormatFloat pattern: digits, separators, sections and exponents read
// alike; every literal (a currency sign, quoted text, "%") is quoted, so a
// spreadsheet shows it and does not act on it. "¥#,##0.00" gives "\"¥\"#,##0.00".
std::string spreadsheetNumberFormat(std::string_view pattern);
// A FormatDateTime pattern: "yyyy-mm-dd hh:nn:ss" gives "yyyy-mm-dd hh:mm:ss".
std::string spreadsheetDateFormat(std::string_view pattern);

}  // namespace platform
