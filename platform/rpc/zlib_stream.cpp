#include "platform/rpc/zlib_stream.h"

#include <zlib.h>

#include <string>

#include "platform/rpc/remote_error.h"

namespace platform::rpc {

Bytes deflateBytes(std::span<const std::uint8_t> data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw EROInvalidMessage("Cannot compress the message");
  out.resize(size);
  return out;
}

Bytes inflateBytes(std::span<const std::uint8_t> data, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw EROInvalidMessage("Cannot start decompressing the message");
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  Bytes out;
  std::uint8_t chunk[64 * 1024];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = sizeof chunk - stream.avail_out;
    if (status != Z_OK && status != Z_STREAM_END) break;
    if (out.size() + produced > maxSize) {
      inflateEnd(&stream);
      throw EROInvalidMessage("Compressed message inflates beyond " + std::to_string(maxSize) + " bytes");
    }
    out.insert(out.end(), chunk, chunk + produced);
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_BUF_ERROR;  // input ended early
  }
  const bool trailing = stream.avail_in != 0;
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw EROInvalidMessage("Compressed message is corrupt or truncated");
  if (trailing) throw EROInvalidMessage("Compressed message has bytes after its end");
  return out;
}

}  // namespace platform::rpc
