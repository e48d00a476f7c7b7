/*
 * Compresses a message into one zlib stream and expands one again under a size cap. Inflating
 * writes into a buffer the caller keeps and doubles it when full. The outcome is judged after the
 * loop, once inflateEnd has run.
 */
#include "platform/rpc/zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/rpc/remote_error.h"

namespace platform::rpc {
namespace {
constexpr std::size_t kFirstRoom = 64 * 1024;
}  // namespace

Bytes deflateBytes(std::span<const std::uint8_t> data) {
  // compressBound gives the worst case, so compress2 has room enough; it then sets size to the
  // real length.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw EROInvalidMessage("Cannot compress the message");
  out.resize(size);
  return out;
}

std::size_t inflateBytes(std::span<const std::uint8_t> data, std::size_t maxSize, Bytes& storage) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw EROInvalidMessage("Cannot start decompressing the message");
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  // One byte of room past the cap tells a message that is too large.
  const std::size_t limit = maxSize == std::numeric_limits<std::size_t>::max() ? maxSize : maxSize + 1;
  // With 100,000 bytes of input the first room is 400,000, unless the limit is lower.
  if (storage.size() < kFirstRoom) storage.resize(std::min(limit, std::max(data.size() * 4, kFirstRoom)));
  std::size_t produced = 0;
  int status = Z_OK;
  while (status == Z_OK && produced < limit) {
    if (produced == storage.size()) storage.resize(std::min(limit, storage.size() * 2));
    // A kept buffer may be larger than the limit, and avail_out holds only a uInt, so both bound
    // each step.
    const std::size_t space =
        std::min<std::size_t>(std::min(storage.size(), limit) - produced, std::numeric_limits<uInt>::max());
    stream.next_out = storage.data() + produced;
    stream.avail_out = static_cast<uInt>(space);
    status = inflate(&stream, Z_NO_FLUSH);  // no progress left gives Z_BUF_ERROR: the input ended early
    produced += space - stream.avail_out;
  }
  const bool trailing = stream.avail_in != 0;
  inflateEnd(&stream);
  // Z_OK here means the loop stopped at the limit: with a cap of 1000 it stops at 1001 bytes, and
  // the size check below throws.
  if (status != Z_OK && status != Z_STREAM_END) throw EROInvalidMessage("Compressed message is corrupt or truncated");
  if (produced > maxSize)
    throw EROInvalidMessage("Compressed message inflates beyond " + std::to_string(maxSize) + " bytes");
  if (trailing) throw EROInvalidMessage("Compressed message has bytes after its end");
  return produced;
}

}  // namespace platform::rpc
