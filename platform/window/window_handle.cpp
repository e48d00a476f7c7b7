#include "platform/window/window_handle.h"

#include "platform/loop/main_loop.h"

#include <unistd.h>

#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

class Registry {
 public:
  WindowHandle add(MessageReceiver* receiver) {
    std::lock_guard lock(mutex_);
    WindowHandle handle = next_++;
    receivers_.emplace(handle, receiver);
    return handle;
  }
  void remove(WindowHandle handle) {
    std::lock_guard lock(mutex_);
    receivers_.erase(handle);
  }
  MessageReceiver* find(WindowHandle handle) const {
    std::lock_guard lock(mutex_);
    auto it = receivers_.find(handle);
    return it == receivers_.end() ? nullptr : it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<WindowHandle, MessageReceiver*> receivers_;
  // The process id in the high half: a handle another process names is
  // never one of ours, and it tells which process's endpoint to reach.
  WindowHandle next_ = (static_cast<WindowHandle>(::getpid()) << 32) + 1;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Main thread only: the receiver is looked up at delivery, so one that went
// meanwhile is skipped.
LResult deliver(WindowHandle handle, uint32_t msg, WParam wParam, LParam lParam) {
  MessageReceiver* receiver = registry().find(handle);
  return receiver ? receiver->handleMessage(msg, wParam, lParam) : 0;
}

}  // namespace

MessageReceiver::MessageReceiver() : handle_(registry().add(this)) {}

MessageReceiver::~MessageReceiver() { registry().remove(handle_); }

LResult sendMessage(WindowHandle handle, uint32_t msg, WParam wParam, LParam lParam) {
  if (!registry().find(handle)) return 0;
  LResult result = 0;
  mainLoop().invokeAndWait([&] { result = deliver(handle, msg, wParam, lParam); });
  return result;
}

bool postMessage(WindowHandle handle, uint32_t msg, WParam wParam, LParam lParam) {
  if (!registry().find(handle)) return false;
  mainLoop().post([=] { deliver(handle, msg, wParam, lParam); });
  return true;
}

bool postTextMessage(WindowHandle handle, uint32_t msg, std::string text, LParam lParam) {
  if (!registry().find(handle)) return false;
  mainLoop().post([=, text = std::move(text)] {
    deliver(handle, msg, reinterpret_cast<WParam>(&text), lParam);
  });
  return true;
}

bool isWindow(WindowHandle handle) { return registry().find(handle) != nullptr; }

}  // namespace platform
