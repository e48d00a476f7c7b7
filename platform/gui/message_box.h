#pragma once
// The platform's plain message box (the one a Windows program gets from
// MessageBox): the caption, the text as it stands (no markup), wrapped inside
// the box with margins, and the buttons and icon of the MB_ flags of
// dialog_seam.h.
#include <cstdint>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace platform {

// The box over parent, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, int32_t flags,
                                            QWidget* parent = nullptr);
// Shows the box modally over the window in front (so it centres on it and
// blocks it); the IDOK-style answer.
int32_t ShowMessageBox(const std::string& text, const std::string& caption, int32_t flags);

}  // namespace platform
