/*
 * Builds and checks the binary frame around a message body. On the way out a long body is deflated
 * and placed behind a header; on the way in the header is checked first, then the body is inflated
 * or copied into the caller's storage. The result views that storage, so it holds only until the
 * storage is next changed.
 */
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
  // A body of exactly the limit stays plain: with 4096, the first compressed size is 4097.
  const bool compressed = body.size() > minSizeForCompression;
  Bytes packed;
  if (compressed) {
    packed = deflateBytes(body);
    // The span now views packed, which is declared outside this block so that it outlives the copy
    // below.
    body = packed;
  }
  // The zero fill also supplies header bytes 7 to 11, which nothing below sets.
  Bytes frame(kFrameHeaderSize + body.size(), 0);
  std::memcpy(frame.data(), kFrameSignature.data(), kFrameSignature.size());
  frame[kFlagsOffset] = compressed ? kFrameFlagCompressed : 0;
  frame[kTypeOffset] = static_cast<std::uint8_t>(type);
  std::copy(clientId.bytes.begin(), clientId.bytes.end(), frame.begin() + kClientIdOffset);
  std::copy(body.begin(), body.end(), frame.begin() + kFrameHeaderSize);
  return frame;
}

bool looksLikeFrame(std::span<const std::uint8_t> data) {
  // The size test comes first, so the comparison never reads past short data.
  return data.size() >= kFrameHeaderSize &&
         std::memcmp(data.data(), kFrameSignature.data(), kFrameSignature.size()) == 0;
}

ReceivedFrame parseFrame(std::span<const std::uint8_t> data, std::size_t maxBodySize, Bytes& storage) {
  if (!looksLikeFrame(data)) throw EROInvalidMessage("Reply is not a binary message (bad or short header)");
  const std::uint8_t type = data[kTypeOffset];
  if (type > static_cast<std::uint8_t>(FrameType::Exception))
    throw EROInvalidMessage("Reply has an unknown message type " + std::to_string(type));
  const auto packed = data.subspan(kFrameHeaderSize);
  std::size_t size = packed.size();
  if (data[kFlagsOffset] & kFrameFlagCompressed) {
    size = inflateBytes(packed, maxBodySize, storage);
  } else {
    if (size > maxBodySize) throw EROInvalidMessage("Reply is larger than the message size limit");
    if (storage.size() < size) storage.resize(size);
    std::copy(packed.begin(), packed.end(), storage.begin());
  }
  // Storage may be longer than this body: after 500 bytes, a reply of 100 leaves 400 old ones
  // behind it, so the span is cut to size.
  return {static_cast<FrameType>(type), std::span<const std::uint8_t>(storage.data(), size)};
}

}  // namespace platform::rpc
