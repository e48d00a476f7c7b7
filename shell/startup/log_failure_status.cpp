/*
 * Keeps a log failure's text in a repeating main-loop timer until a main window exists, then shows
 * it once.
 */
#include "shell/startup/log_failure_status.h"

#include <memory>

#include "platform/loop/main_loop.h"
#include "shell/core/main_window_handle.h"
#include "shell/core/module_service.h"

namespace shell {

namespace {

// How often a waiting text looks for the main window.
constexpr uint32_t kLookForMainWindowMs = 500;

}  // namespace

void ShowLogFailureInStatusText(TModuleService& host, platform::MainLoop& loop, const std::string& text) {
  if (MainWindowHandle()) return host.ShowStatusText(text, true);
  // The callback must stop its own timer, but startTimer returns the id only after taking the
  // callback, so both share this cell. host and loop are held by reference and must outlive the
  // timer.
  auto timer = std::make_shared<platform::TimerId>();
  *timer = loop.startTimer(kLookForMainWindowMs, [&host, &loop, timer, text] {
    if (!MainWindowHandle()) return;
    loop.stopTimer(*timer);
    host.ShowStatusText(text, true);
  });
}

}  // namespace shell
