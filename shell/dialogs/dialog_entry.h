#pragma once
// The five ways the host shows a message box. Each creates its own dialog,
// runs it modally and answers its modal result; a blank text shows nothing
// and answers 0. While a dialog is up, an information or success message is
// dropped (answer 0); a warning, an error or a question is shown over it, and
// when it closes the dialog below is the current one again.
#include <cstdint>
#include <string>

namespace shell {

class Tfrm_Dialog;

int32_t ShowInfoDialog(const std::string& text);
int32_t ShowSuccessDialog(const std::string& text);
int32_t ShowErrorDialog(const std::string& text);
int32_t ShowWarningDialog(const std::string& text);
// Answers 1 (OK) or 2 (cancel); with mode 3, 6 (yes), 7 (no) or 2 (cancel).
int32_t ShowQuestionDialog(const std::string& text, int32_t mode);

// The dialog the user answers now, or nullptr.
Tfrm_Dialog* CurrentDialog();

}  // namespace shell
