/*
 * Lays out the login record: texts are cut, turned into GBK and copied over a background of zeros
 * and blanks.
 */
#include "testbed/corebay/login_record.h"

#include <algorithm>
#include <cstring>

#include "platform/core/gbk.h"

namespace corebay {

namespace {

void put(TLoginRecord& record, std::size_t offset, std::size_t width, const std::string& utf8) {
  const std::string bytes = platform::toGbk(platform::gbkCut(utf8, width));
  std::memcpy(record.data() + offset, bytes.data(), std::min(bytes.size(), width));
}

}  // namespace

void FillLoginRecord(TLoginRecord& record, const std::string& firmId, const std::string& firmName,
                     const std::string& traderName) {
  record.fill(0);
  // Comes before the id is copied, so an id such as F001 keeps 12 blanks after it, not zeros.
  std::fill_n(record.begin() + kFirmIdOffset, kFirmIdWidth, uint8_t(' '));
  put(record, kFirmIdOffset, kFirmIdWidth, firmId);
  put(record, kFirmNameOffset, kNameWidth, firmName);
  // Ends the record exactly: 233 + 30 = 263.
  put(record, kTraderNameOffset, kNameWidth, traderName);
}

}  // namespace corebay
