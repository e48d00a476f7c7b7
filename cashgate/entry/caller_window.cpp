/*
 * Turns a C function and its context into a window handle: each request makes a receiver that
 * hands its messages to that function and returns the function's answer, and stores it in a list
 * that is locked while it grows.
 */
#include "cashgate/entry/caller_window.h"

#include <memory>
#include <mutex>
#include <vector>

namespace cashgate {
namespace {

class CallerWindow : public platform::MessageReceiver {
 public:
  CallerWindow(CashgateWindowProc proc, void* context) : proc_(proc), context_(context) {}
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    return proc_(context_, msg, wParam, lParam);
  }

 private:
  const CashgateWindowProc proc_;
  void* const context_;
};

// Never destroyed: a window gone at exit could still be named by a late call.
struct CallerWindows {
  std::mutex mutex;
  // Held by pointer, so a window keeps its address when the vector grows.
  std::vector<std::unique_ptr<CallerWindow>> windows;
};
CallerWindows& callerWindows = *new CallerWindows;

}  // namespace

platform::WindowHandle MakeCallerWindow(CashgateWindowProc proc, void* context) {
  std::lock_guard lock(callerWindows.mutex);
  return callerWindows.windows.emplace_back(std::make_unique<CallerWindow>(proc, context))->handle();
}

}  // namespace cashgate
