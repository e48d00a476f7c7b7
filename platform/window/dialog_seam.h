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
  // The plain message box with a caption and the system's MB_ flags (buttons
  // in the low four bits, the icon in the next ones); its IDOK-style answer,
  // which shares the numbers of the modal results. Unless a seam shows it
  // itself, it is the message dialog of the icon's kind, the button bits
  // handed on as the mode.
  virtual int32_t messageBox(const std::string& text, const std::string& caption, int32_t flags);
};

// MB_ flags and answers of the plain message box; MB_TOPMOST keeps the box above every window.
inline constexpr int32_t MB_OK = 0, MB_OKCANCEL = 1, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_ICONERROR = 16,
                         MB_ICONQUESTION = 32, MB_ICONWARNING = 48, MB_ICONINFORMATION = 64, MB_TOPMOST = 0x40000;
inline constexpr int32_t IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

// The seam in force. With none installed nothing is shown: each request is
// written to standard error and a message box answers 0.
DialogSeam& dialogSeam();
// Installs a seam (nullptr restores the default). The caller keeps it alive.
void setDialogSeam(DialogSeam* seam);
// Whether a seam is installed: a library in an outside program installs its own when none is.
bool dialogSeamInstalled();

class ScopedDialogSeam {
 public:
  explicit ScopedDialogSeam(DialogSeam& seam) { setDialogSeam(&seam); }
  ~ScopedDialogSeam() { setDialogSeam(nullptr); }
  ScopedDialogSeam(const ScopedDialogSeam&) = delete;
  ScopedDialogSeam& operator=(const ScopedDialogSeam&) = delete;
};

}  // namespace platform
