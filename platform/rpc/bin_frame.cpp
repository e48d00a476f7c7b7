#include "platform/rpc/bin_frame.h"

#include <algorithm>
#include <cstring>

#include "platform/rpc/remote_error.h"
#include "platform/rpc/zlib_stream.h"

namespace platform::rpc {
namespace {
constexpr std::size_t kFlagsOffset = 5;
constexpr std::size_t kTypeOffset = 6;
constexpr std::size_t kClientIdOffset = 12;
}  // namespace

Bytes buildFrame(FrameType type, const Guid& clientId, std::span<const std::uint8_t> body,
                 std::size_t minSizeForCompression) {
  const bool compressed = body.size() > minSizeForCompression;
  Bytes packed;
  if (compressed) {
    packed = deflateBytes(body);
    body = packed;
  }
  Bytes frame(kFrameHeaderSize + body.size(), 0);
  std::memcpy(frame.data(), kFrameSignature.data(), kFrameSignature.size());
  frame[kFlagsOffset] = compressed ? kFrameFlagCompressed : 0;
  frame[kTypeOffset] = static_cast<std::uint8_t>(type);
  std::copy(clientId.bytes.begin(), clientId.bytes.end(), frame.begin() + kClientIdOffset);
  std::copy(body.begin(), body.end(), frame.begin() + kFrameHeaderSize);
  return frame;
}

bool looksLikeFrame(std::span<const std::uint8_t> data) {
  return data.size() >= kFrameHeaderSize &&
         std::memcmp(data.data(), kFrameSignature.data(), kFrameSignature.size()) == 0;
}

Frame parseFrame(std::span<const std::uint8_t> data, std::size_t maxBodySize) {
  if (!looksLikeFrame(data)) throw EROInvalidMessage("Reply is not a binary message (bad or short header)");
  const std::uint8_t type = data[kTypeOffset];
  if (type > static_cast<std::uint8_t>(FrameType::Exception))
    throw EROInvalidMessage("Reply has an unknown message type " + std::to_string(type));
  Frame frame;
  frame.type = static_cast<FrameType>(type);
  std::copy_n(data.begin() + kClientIdOffset, frame.clientId.bytes.size(), frame.clientId.bytes.begin());
  const auto body = data.subspan(kFrameHeaderSize);
  if (data[kFlagsOffset] & kFrameFlagCompressed) {
    frame.body = inflateBytes(body, maxBodySize);
  } else {
    if (body.size() > maxBodySize) throw EROInvalidMessage("Reply is larger than the message size limit");
    frame.body.assign(body.begin(), body.end());
  }
  return frame;
}

}  // namespace platform::rpc
