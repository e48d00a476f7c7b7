#pragma once
// The dialog seam of the running program: message boxes, the wait window and
// notifications become the shell's own windows, and the plain message box
// with a caption the platform's. Calls from other threads are carried to the
// main thread, which owns every window.
#include "platform/window/dialog_seam.h"

namespace shell {

class TShellDialogSeam final : public platform::DialogSeam {
 public:
  int32_t showMessage(platform::DialogKind kind, const std::string& text, int32_t mode) override;
  int32_t messageBox(const std::string& text, const std::string& caption, int32_t flags) override;
  void showWait(const std::string& text, int32_t interval) override;
  void hideWait(bool all) override;
  void notify(const std::string& text, const std::string& title, std::function<void()> onMore) override;
};

}  // namespace shell
