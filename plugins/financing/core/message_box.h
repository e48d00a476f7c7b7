#pragma once
// Messages to the user through the host's dialogs.
#include <cstdint>
#include <string>

namespace loanwell {

class TMessBoxClass {
 public:
  int32_t ShowWarning(const std::string& text) const;
  int32_t ShowInfo(const std::string& text) const;
  // The host's question; its modal result (1 for OK).
  int32_t Ask(const std::string& text, int32_t mode) const;
};

}  // namespace loanwell
