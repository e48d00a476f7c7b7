/*
 * Keeps one process-wide pointer to the seam in force and falls back to one that only writes to
 * standard error. Each dialogSeam() call reads the pointer afresh, so a seam installed later
 * serves the next call. The pointer is atomic and not owned.
 */
#include "platform/window/dialog_seam.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {

// Used when no windows are installed (a program without a screen, or before
// start-up installed them): nothing may block, so every request is only noted.
class UnattendedDialogs final : public DialogSeam {
 public:
  int32_t showMessage(DialogKind kind, const std::string& text, int32_t) override {
    std::fprintf(stderr, "dialog %d not shown: %s\n", static_cast<int>(kind), text.c_str());
    return 0;
  }
  void showWait(const std::string& text, int32_t) override {
    std::fprintf(stderr, "wait window not shown: %s\n", text.c_str());
  }
  void hideWait(bool) override {}
  void notify(const std::string& text, const std::string& title, std::function<void()>) override {
    std::fprintf(stderr, "notification not shown: %s %s\n", title.c_str(), text.c_str());
  }
};

UnattendedDialogs unattended;
std::atomic<DialogSeam*> installed{nullptr};

}  // namespace

int32_t DialogSeam::messageBox(const std::string& text, const std::string&, int32_t flags) {
  DialogKind kind = DialogKind::Info;
  // Flags 36 (MB_ICONQUESTION | MB_YESNO) give 32 here, so Question, and mode 4 below. Both masks
  // drop MB_TOPMOST.
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      kind = DialogKind::Error;
      break;
    case MB_ICONQUESTION:
      kind = DialogKind::Question;
      break;
    case MB_ICONWARNING:
      kind = DialogKind::Warning;
      break;
  }
  return showMessage(kind, text, flags & 0x0F);
}

DialogSeam& dialogSeam() {
  DialogSeam* seam = installed.load();
  // Tests and uses the one loaded value, so a concurrent reset cannot slip a null in between.
  return seam ? *seam : unattended;
}

void setDialogSeam(DialogSeam* seam) { installed.store(seam); }

bool dialogSeamInstalled() { return installed.load() != nullptr; }

}  // namespace platform
