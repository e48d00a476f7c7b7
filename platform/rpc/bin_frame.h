#pragma once
// The 28-byte header of a binary message and the optional zlib body behind it:
// "RO107", a flags byte (bit 0: compressed), a type byte (0 call or reply,
// 1 exception), five zero bytes, the 16-byte client id.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/rpc/guid.h"
#include "platform/rpc/wire_types.h"

namespace platform::rpc {

inline constexpr std::size_t kFrameHeaderSize = 28;
inline constexpr std::string_view kFrameSignature = "RO107";
inline constexpr std::uint8_t kFrameFlagCompressed = 0x01;

enum class FrameType : std::uint8_t { Message = 0, Exception = 1 };

// A received message: its type and its body, which lies in the caller's storage.
struct ReceivedFrame {
  FrameType type = FrameType::Message;
  std::span<const std::uint8_t> body;
};

// Compresses the body when it is longer than minSizeForCompression.
Bytes buildFrame(FrameType type, const Guid& clientId, std::span<const std::uint8_t> body,
                 std::size_t minSizeForCompression);
// Puts the body, inflated, into the front of storage, which only grows (see
// inflateBytes). Raises EROInvalidMessage for a short or foreign header, an
// unknown type or a body that does not inflate within maxBodySize.
ReceivedFrame parseFrame(std::span<const std::uint8_t> data, std::size_t maxBodySize, Bytes& storage);
// Whether the bytes start with a binary message header.
bool looksLikeFrame(std::span<const std::uint8_t> data);

}  // namespace platform::rpc
