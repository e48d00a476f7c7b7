// A copy-data frame as another process writes it to a window's socket, read
// as the window's endpoint reads it: a frame comes out only when the input
// holds the whole header and all the bytes it counts, and then exactly those.
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/window/copy_data.h"
#include "platform/window/copy_data_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 0;
  // The input fits the socket's buffer: the sender has gone by the time the endpoint reads.
  const bool sent = ::send(ends[0], bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  ::shutdown(ends[0], SHUT_WR);
  const auto frame =
      platform::readCopyDataFrame(ends[1], std::chrono::steady_clock::now() + std::chrono::seconds(1));
  ::close(ends[0]);
  ::close(ends[1]);
  if (!sent) return 0;

  uint64_t count = 0;
  for (int i = 0; i < 4 && 16 + i < static_cast<int>(size); ++i) count |= static_cast<uint64_t>(data[16 + i]) << (8 * i);
  const bool whole = size >= platform::kCopyDataHeaderBytes && count <= platform::kMaxCopyDataBytes &&
                     size - platform::kCopyDataHeaderBytes >= count;
  if (frame.has_value() != whole) __builtin_trap();
  if (frame && (frame->data != bytes.substr(platform::kCopyDataHeaderBytes, count) ||
                platform::encodeCopyDataFrame(frame->dwData, frame->from, frame->data) !=
                    bytes.substr(0, platform::kCopyDataHeaderBytes + count)))
    __builtin_trap();
  return 0;
}
