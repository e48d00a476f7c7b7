#include "shell/dialogs/dialog_entry.h"

#include <utility>

#include "platform/core/trim.h"
#include "platform/gui/modal_run.h"
#include "shell/dialogs/message_dialog.h"

namespace shell {

namespace {

Tfrm_Dialog* current = nullptr;

// The dialog is the current one while it runs; the one below it is again
// afterwards, however the run ends.
class CurrentDialogScope {
 public:
  explicit CurrentDialogScope(Tfrm_Dialog& dialog) : below_(std::exchange(current, &dialog)) {}
  ~CurrentDialogScope() { current = below_; }
  CurrentDialogScope(const CurrentDialogScope&) = delete;
  CurrentDialogScope& operator=(const CurrentDialogScope&) = delete;

 private:
  Tfrm_Dialog* below_;
};

int32_t showDialog(platform::DialogKind kind, const std::string& text, int32_t mode) {
  if (platform::Trim(text).empty()) return 0;
  // A note of information or success may wait; a warning or an error must not be lost.
  if (current && (kind == platform::DialogKind::Info || kind == platform::DialogKind::Success)) return 0;
  Tfrm_Dialog dialog(kind, text, mode);
  CurrentDialogScope scope(dialog);
  return platform::runModal(dialog);
}

}  // namespace

int32_t ShowInfoDialog(const std::string& text) { return showDialog(platform::DialogKind::Info, text, 0); }
int32_t ShowSuccessDialog(const std::string& text) { return showDialog(platform::DialogKind::Success, text, 0); }
int32_t ShowErrorDialog(const std::string& text) { return showDialog(platform::DialogKind::Error, text, 0); }
int32_t ShowWarningDialog(const std::string& text) { return showDialog(platform::DialogKind::Warning, text, 0); }
int32_t ShowQuestionDialog(const std::string& text, int32_t mode) {
  return showDialog(platform::DialogKind::Question, text, mode);
}

Tfrm_Dialog* CurrentDialog() { return current; }

}  // namespace shell
