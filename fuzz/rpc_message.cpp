// A remote-call reply as the middleware sends it: the frame header, the zlib
// body, the exception form, then the values an operation reads back.
// Input: a byte whose low bit asks to deflate the rest into a compressed frame
// (so the fuzzer also works inside valid zlib streams), then four bytes that
// pick the reads, then the message (or the body to deflate).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include "platform/rpc/bin_frame.h"
#include "platform/rpc/bin_message.h"
#include "services/string_array.h"

namespace {

// Arrays are read as the proxies read them, so a later read refills the
// storage of an earlier one.
void readOne(platform::rpc::BinMessage& message, uint8_t what, std::shared_ptr<services::TStringArray>& array) {
  switch (what % 9) {
    case 0: message.readString(); break;
    case 1: message.readInteger(); break;
    case 2: message.readDouble(); break;
    case 3: message.readCurrency(); break;
    case 4: message.readBoolean(); break;
    case 5: message.readBinary(); break;
    case 6: message.readVariant(); break;
    case 7: message.readStruct(); break;
    case 8: message.readArray(array); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kPlan = 4;
  if (size < 1 + kPlan) return 0;
  const bool deflateRest = data[0] & 1;
  const uint8_t* plan = data + 1;
  std::span<const uint8_t> rest(data + 1 + kPlan, size - 1 - kPlan);

  platform::rpc::BinMessage message(platform::rpc::Guid{});
  platform::rpc::Bytes framed;
  if (deflateRest) {
    framed = platform::rpc::buildFrame(platform::rpc::FrameType::Message, message.clientId(), rest, 0);
    rest = framed;
  }
  try {
    message.loadReply(rest);
    std::shared_ptr<services::TStringArray> array;
    for (size_t i = 0; i < kPlan * 2; ++i)
      readOne(message, static_cast<uint8_t>(plan[i / 2] >> (i % 2 * 4)), array);
  } catch (const std::exception&) {
    // Refusals are the parser's answer; only a crash or a sanitizer report is a finding.
  }
  return 0;
}
