#pragma once
// Typed readers of Bank.ini in the library's folder. Each read opens the file
// afresh, so an edit shows at the next read; a missing file gives the defaults.
#include <string>
#include <string_view>
#include <vector>

namespace cashgate {

inline constexpr std::string_view kBankIni = "Bank.ini";

bool ReadIniBool(std::string_view section, std::string_view ident, bool defaultValue);
std::string ReadIniString(std::string_view section, std::string_view ident, std::string_view defaultValue);
int ReadIniInteger(std::string_view section, std::string_view ident, int defaultValue);
std::string ReadLabelCaption(std::string_view name, std::string_view defaultValue);
// For every key of the section, its value (the text after the first "="), in
// file order; empty when the file or the section is missing.
std::vector<std::string> ReadSectionValues(std::string_view section, std::string_view fileName = kBankIni);

}  // namespace cashgate
