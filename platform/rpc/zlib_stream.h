#pragma once
// One zlib stream in, one out; inflating stops at a cap so a corrupt or hostile
// message cannot make us allocate without bound.
#include <cstddef>
#include <span>

#include "platform/rpc/wire_types.h"

namespace platform::rpc {

Bytes deflateBytes(std::span<const std::uint8_t> data);
// Inflates into the front of storage and answers how many bytes that took.
// Storage only grows, so a buffer kept from call to call is neither refilled
// nor reallocated. Raises EROInvalidMessage when the stream is corrupt, ends
// early, has bytes after its end, or would inflate to more than maxSize bytes.
std::size_t inflateBytes(std::span<const std::uint8_t> data, std::size_t maxSize, Bytes& storage);

}  // namespace platform::rpc
