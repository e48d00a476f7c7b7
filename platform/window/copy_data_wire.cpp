/*
 * Encodes and decodes the copy-data frame and its reply, and moves bytes over a socket against a
 * deadline. A sender writes a frame and reads a reply; the listener does the reverse. Reads and
 * writes wait in poll before each transfer and share one absolute end, so many small pieces cannot
 * stretch the total time.
 */
#include "platform/window/copy_data_wire.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/window/copy_data.h"

namespace platform {

namespace {

// Lowest byte first whatever the machine's order: 0x0102 in 4 bytes becomes 02 01 00 00.
void putLittle(char* at, uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t getLittle(const char* at, std::size_t bytes) {
  uint64_t value = 0;
  // Without the unsigned char step, a byte of 0x80 or more could sign-extend and overwrite the
  // higher bytes.
  for (std::size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  return value;
}

bool readAllBefore(int fd, char* to, std::size_t size, SteadyTime end) {
  while (size > 0) {
    if (!waitSocketReady(fd, POLLIN, end)) return false;
    const ssize_t got = ::recv(fd, to, size, 0);
    // Zero means the peer closed its end, so a partly received block counts as failure.
    if (got == 0) return false;
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    to += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

int millisecondsUntil(SteadyTime end) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
  // A negative time-out would make poll wait forever, so a passed deadline becomes 0.
  return left < 0 ? 0 : static_cast<int>(left);
}

bool waitSocketReady(int fd, short events, SteadyTime end) {
  for (;;) {
    pollfd one{fd, events, 0};
    const int ready = ::poll(&one, 1, millisecondsUntil(end));
    if (ready > 0) return true;
    // After EINTR the loop asks for the time left again, so signals do not extend the wait.
    if (ready == 0 || errno != EINTR) return false;
  }
}

bool writeAllBefore(int fd, std::string_view bytes, SteadyTime end) {
  const char* from = bytes.data();
  std::size_t size = bytes.size();
  while (size > 0) {
    if (!waitSocketReady(fd, POLLOUT, end)) return false;
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which by default
    // ends the process.
    const ssize_t put = ::send(fd, from, size, MSG_NOSIGNAL);
    if (put < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    from += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

std::string encodeCopyDataFrame(uintptr_t dwData, WindowHandle from, std::string_view data) {
  std::string frame(kCopyDataHeaderBytes, '\0');
  putLittle(frame.data(), dwData, 8);
  putLittle(frame.data() + 8, from, 8);
  putLittle(frame.data() + 16, data.size(), 4);
  return frame.append(data);
}

std::optional<CopyDataFrame> readCopyDataFrame(int fd, SteadyTime end) {
  char header[kCopyDataHeaderBytes];
  if (!readAllBefore(fd, header, kCopyDataHeaderBytes, end)) return std::nullopt;
  CopyDataFrame frame;
  frame.dwData = static_cast<uintptr_t>(getLittle(header, 8));
  frame.from = static_cast<WindowHandle>(getLittle(header + 8, 8));
  const auto count = static_cast<uint32_t>(getLittle(header + 16, 4));
  // Checked before the resize, since a 32-bit count could otherwise ask for almost 4 GiB. A count
  // of 0 passes and reads nothing more.
  if (count > kMaxCopyDataBytes) return std::nullopt;
  frame.data.resize(count);
  if (!readAllBefore(fd, frame.data.data(), count, end)) return std::nullopt;
  return frame;
}

std::string encodeCopyDataReply(LResult result) {
  std::string reply(kCopyDataReplyBytes, '\0');
  putLittle(reply.data(), static_cast<uint64_t>(result), kCopyDataReplyBytes);
  return reply;
}

std::optional<LResult> readCopyDataReply(int fd, SteadyTime end) {
  char reply[kCopyDataReplyBytes];
  if (!readAllBefore(fd, reply, kCopyDataReplyBytes, end)) return std::nullopt;
  return static_cast<LResult>(getLittle(reply, kCopyDataReplyBytes));
}

}  // namespace platform
