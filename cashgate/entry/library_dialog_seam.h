#pragma once
// The message boxes of the library in a caller's program that shows none of
// its own: plain boxes with the caption, buttons and icon of the MB_ flags.
// The library shows no wait window and no notifications.
#include "platform/window/dialog_seam.h"

namespace cashgate {

class LibraryDialogSeam final : public platform::DialogSeam {
 public:
  int32_t showMessage(platform::DialogKind kind, const std::string& text, int32_t) override;
  int32_t messageBox(const std::string& text, const std::string& caption, int32_t flags) override;
  void showWait(const std::string&, int32_t) override {}
  void hideWait(bool) override {}
  void notify(const std::string&, const std::string&, std::function<void()>) override {}
};

}  // namespace cashgate
