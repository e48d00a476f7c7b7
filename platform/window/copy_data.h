#pragma once
// Copy-data: a block of bytes sent to a window together with a number that
// says what they are, answered by the receiver's result. A window of this
// process gets it as a message at once. A window of another process is
// reached over the local socket its process opens for it (CopyDataEndpoint);
// the sender waits a bounded time for the answer, so a peer that hangs or has
// gone never hangs it. docs/copy-data.md describes the socket and its frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window_handle.h"

namespace platform {

inline constexpr uint32_t WM_COPYDATA = 0x004A;
// The most bytes one copy-data may carry between processes; a larger frame is refused.
inline constexpr uint32_t kMaxCopyDataBytes = 1u << 20;

// What the receiver's LParam points to while it handles WM_COPYDATA; its
// WParam is the sender's window. lpData holds exactly cbData bytes: nothing
// promises a terminating zero.
struct CopyDataStruct {
  uintptr_t dwData = 0;  // what the data is, by agreement of the two sides
  uint32_t cbData = 0;   // bytes at lpData
  const void* lpData = nullptr;
};

// The receiver's result; 0 when `to` is 0, names no window that listens, or
// did not answer within the time-out. The time-out bounds the whole send
// (connecting, writing, the answer); a sender that gives up closes its
// socket, and the window never carries out what it sent. While it waits on
// the main thread, the copy-data other processes send to this one's windows
// is handled, so two programs that send to each other at the same time do not
// wait for each other.
LResult sendCopyData(WindowHandle to, WindowHandle from, uintptr_t dwData, std::string_view data,
                     std::chrono::milliseconds timeout);

// Makes a window of this process reachable by copy-data from other processes
// of the same user, for the life of the object: a socket named for the window
// in a folder of the user's alone, where no other user can take or block the
// name (docs/copy-data.md). Create and destroy it on the main thread; the
// window's handler runs there.
class CopyDataEndpoint {
 public:
  explicit CopyDataEndpoint(WindowHandle handle);
  ~CopyDataEndpoint();
  CopyDataEndpoint(const CopyDataEndpoint&) = delete;
  CopyDataEndpoint& operator=(const CopyDataEndpoint&) = delete;

  // False when the socket could not be opened; the reason went to the problem report.
  bool listening() const;

  class Listener;

 private:
  std::unique_ptr<Listener> listener_;
};

// The file name of a window's socket: the prefix and the handle in decimal.
inline constexpr const char* kCopyDataSocketPrefix = "ClientEmbed.";
std::string copyDataSocketName(WindowHandle handle);

// The windows of this user's running processes that listen for copy-data.
std::vector<WindowHandle> copyDataWindows();

}  // namespace platform
