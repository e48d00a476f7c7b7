#pragma once
// The login reply record the system module keeps for the life of the process
// and hands out through "Trade.LoginRet". Readers take fixed-width GBK text
// fields at fixed offsets; the rest of the record is zero.
#include <array>
#include <cstdint>
#include <string>

namespace corebay {

inline constexpr std::size_t kLoginRecordSize = 263;
inline constexpr std::size_t kFirmIdOffset = 48;     // 16 bytes, padded with blanks
inline constexpr std::size_t kFirmIdWidth = 16;
inline constexpr std::size_t kFirmNameOffset = 114;  // 30 bytes
inline constexpr std::size_t kTraderNameOffset = 233;  // 30 bytes
inline constexpr std::size_t kNameWidth = 30;

using TLoginRecord = std::array<uint8_t, kLoginRecordSize>;

// Zero-filled, then the three fields; UTF-8 texts are stored as GBK, cut so
// no character is split.
void FillLoginRecord(TLoginRecord& record, const std::string& firmId, const std::string& firmName,
                     const std::string& traderName);

}  // namespace corebay
