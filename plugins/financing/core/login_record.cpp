/*
 * Cuts three fixed-width texts out of a raw login record.
 */
#include "plugins/financing/core/login_record.h"

#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace loanwell {
namespace {

std::string field(const void* record, std::size_t offset, std::size_t width) {
  // The width bounds the read, so a completely filled field needs no terminating NUL. The furthest
  // read ends at 233 + 30 = 263, kLoginRecordSize.
  const auto* bytes = static_cast<const char*>(record) + offset;
  return platform::fromGbk(platform::Trim(std::string_view(bytes, width)));
}

}  // namespace

TLoginRecordTexts ReadLoginRecord(const void* record) {
  return {field(record, 48, 16), field(record, 114, 30), field(record, 233, 30)};
}

}  // namespace loanwell
