#pragma once
// The texts the plug-in takes from the system module's login reply record.
#include <string>

namespace loanwell {

inline constexpr std::size_t kLoginRecordSize = 263;  // the last field ends here

struct TLoginRecordTexts {
  std::string FirmID;  // 16 bytes at offset 48
  std::string Text1;   // 30 bytes at 114
  std::string Text2;   // 30 bytes at 233
};

// Each field is GBK text with blanks and control bytes (NULs included) trimmed
// from both ends. record holds at least kLoginRecordSize bytes.
TLoginRecordTexts ReadLoginRecord(const void* record);

}  // namespace loanwell
