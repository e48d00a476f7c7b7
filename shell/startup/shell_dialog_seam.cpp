/*
 * Carries each dialog request to the main thread and shows the matching window there. All methods
 * go through onMainThread, which blocks the caller until the work has run, so lambdas may capture
 * arguments and results by reference. Its return value is not looked at: a request that could not
 * run leaves the result at 0.
 */
#include "shell/startup/shell_dialog_seam.h"

#include "platform/gui/message_box.h"
#include "platform/loop/main_loop.h"
#include "shell/dialogs/dialog_entry.h"
#include "shell/toast/message_toast.h"
#include "shell/wait/wait_window.h"

namespace shell {

namespace {

// Runs work on the main thread; false when the program is ending and it could not.
bool onMainThread(const std::function<void()>& work) {
  // The main thread runs the work directly, because waiting for itself would never end.
  platform::MainLoop& loop = platform::mainLoop();
  if (loop.isMainThread()) {
    work();
    return true;
  }
  return loop.invokeAndWait(work);
}

}  // namespace

int32_t TShellDialogSeam::showMessage(platform::DialogKind kind, const std::string& text, int32_t mode) {
  // Also the answer for a kind that the switch does not list.
  int32_t result = 0;
  onMainThread([&] {
    switch (kind) {
      case platform::DialogKind::Info: result = ShowInfoDialog(text); break;
      case platform::DialogKind::Success: result = ShowSuccessDialog(text); break;
      case platform::DialogKind::Error: result = ShowErrorDialog(text); break;
      case platform::DialogKind::Warning: result = ShowWarningDialog(text); break;
      case platform::DialogKind::Question: result = ShowQuestionDialog(text, mode); break;
    }
  });
  return result;
}

int32_t TShellDialogSeam::messageBox(const std::string& text, const std::string& caption, int32_t flags) {
  int32_t result = 0;
  onMainThread([&] { result = platform::ShowMessageBox(text, caption, flags); });
  return result;
}

void TShellDialogSeam::showWait(const std::string& text, int32_t interval) {
  onMainThread([&] { ShowWaitWindow(text, interval); });
}

void TShellDialogSeam::hideWait(bool all) {
  onMainThread([&] { HideWaitWindow(all); });
}

void TShellDialogSeam::notify(const std::string& text, const std::string& title, std::function<void()> onMore) {
  // onMore is captured by reference and moved on only when the work runs, which is sound because
  // this call waits for it.
  onMainThread([&] { ShowMessageToast(text, title, std::move(onMore)); });
}

}  // namespace shell
