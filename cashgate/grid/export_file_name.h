#pragma once
// The name an export is written to: the user's choice, with "." and the
// extension added when it does not end in the extension (letter case
// ignored), so "report.XLSX" stays and "report" becomes "report.xlsx".
#include <string>
#include <string_view>

#include "platform/core/gbk.h"

namespace cashgate {

inline std::string exportFileName(std::string chosen, std::string_view extension) {
  const std::string_view tail =
      std::string_view(chosen).substr(chosen.size() >= extension.size() ? chosen.size() - extension.size() : 0);
  if (!platform::sameTextAscii(tail, extension)) chosen += "." + std::string(extension);
  return chosen;
}

}  // namespace cashgate
