#pragma once
// What one copy-data looks like on the local socket between two processes
// (docs/copy-data.md): the sender's frame, the receiver's reply, and the
// bounded reads and writes both sides use, so a peer that stalls never holds
// the other for longer than it allows.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/window_handle.h"

namespace platform {

using SteadyTime = std::chrono::steady_clock::time_point;

// dwData (8), the sender's handle (8), the byte count (4), little-endian; then the bytes.
inline constexpr std::size_t kCopyDataHeaderBytes = 20;
// The receiver's result, signed, little-endian.
inline constexpr std::size_t kCopyDataReplyBytes = 8;

struct CopyDataFrame {
  uintptr_t dwData = 0;
  WindowHandle from = 0;
  std::string data;
};

std::string encodeCopyDataFrame(uintptr_t dwData, WindowHandle from, std::string_view data);
// One whole frame from the socket before the end; nothing for a frame that is
// short, counts more than kMaxCopyDataBytes, or comes late.
std::optional<CopyDataFrame> readCopyDataFrame(int fd, SteadyTime end);

std::string encodeCopyDataReply(LResult result);
// The reply before the end; nothing when the peer closed or stalled first.
std::optional<LResult> readCopyDataReply(int fd, SteadyTime end);

// What is left of the time until the end, 0 once it passed.
int millisecondsUntil(SteadyTime end);
// Waits until the socket is ready for the events; false once the end passed.
bool waitSocketReady(int fd, short events, SteadyTime end);
bool writeAllBefore(int fd, std::string_view bytes, SteadyTime end);

}  // namespace platform
