#pragma once
// Window handles and messages. A handle is an id in one registry of message
// receivers; ids are never reused, so a message to a receiver that has gone is
// simply not delivered. Ids differ between processes too, so another process
// can name a window of this one (copy_data.h). Every receiver belongs to the
// main thread.
#include <cstdint>
#include <string>

namespace platform {

using WindowHandle = uintptr_t;  // 0: no window
using WParam = intptr_t;          // pointer-sized: some messages carry addresses
using LParam = intptr_t;
using LResult = intptr_t;

class MessageReceiver {
 public:
  // Takes a new handle; create the receiver on the main thread.
  MessageReceiver();
  // Gives the handle back; later messages to it are ignored.
  virtual ~MessageReceiver();
  MessageReceiver(const MessageReceiver&) = delete;
  MessageReceiver& operator=(const MessageReceiver&) = delete;

  WindowHandle handle() const { return handle_; }
  virtual LResult handleMessage(uint32_t msg, WParam wParam, LParam lParam) = 0;

 private:
  const WindowHandle handle_;
};

// Delivers at once on the main thread; from another thread it waits until the
// main thread delivered it. 0 for an unknown handle or when the main loop is
// terminating.
LResult sendMessage(WindowHandle handle, uint32_t msg, WParam wParam, LParam lParam);
// Queues delivery on the main thread. False for a handle that is not (or no
// longer) registered; a receiver that goes before delivery gets nothing.
bool postMessage(WindowHandle handle, uint32_t msg, WParam wParam, LParam lParam);
// Posts a message whose WParam is the address of a std::string holding text.
// Each post carries its own copy, valid while the receiver handles it, so two
// quick posts deliver both texts and no thread reads a text another changes.
bool postTextMessage(WindowHandle handle, uint32_t msg, std::string text, LParam lParam);
bool isWindow(WindowHandle handle);

}  // namespace platform
