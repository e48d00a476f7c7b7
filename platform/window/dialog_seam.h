#pragma once
// The one way the program shows a message box, the wait window or a
// notification. The windows install their own seam; tests install a
// RecordingDialogSeam, so no test ever blocks on a modal box.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The kinds of the message dialog, numbered as its pictures.
enum class DialogKind { Info = 0, Success = 1, Error = 2, Warning = 3, Question = 4 };

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  // A modal message box; its modal result (0 when nothing was shown). Mode
  // matters for questions only.
  virtual int32_t showMessage(DialogKind kind, const std::string& text, int32_t mode) = 0;
  virtual void showWait(const std::string& text, int32_t interval) = 0;
  virtual void hideWait(bool all) = 0;
  // onMore may be empty.
  virtual void notify(const std::string& text, const std::string& title, std::function<void()> onMore) = 0;
};

// The seam in force. With none installed nothing is shown: each request is
// written to standard error and a message box answers 0.
DialogSeam& dialogSeam();
// Installs a seam (nullptr restores the default). The caller keeps it alive.
void setDialogSeam(DialogSeam* seam);

class ScopedDialogSeam {
 public:
  explicit ScopedDialogSeam(DialogSeam& seam) { setDialogSeam(&seam); }
  ~ScopedDialogSeam() { setDialogSeam(nullptr); }
  ScopedDialogSeam(const ScopedDialogSeam&) = delete;
  ScopedDialogSeam& operator=(const ScopedDialogSeam&) = delete;
};

}  // namespace platform
