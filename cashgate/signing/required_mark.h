#pragma once
// How the wizard marks a field required: its label maroon and its edit not
// allowed to stay empty; optional fields have the window-text colour.
class QWidget;

namespace cashgate {

// An edit, dictionary edit or date edit, or a plain label; other controls are left.
void MarkRequired(QWidget* control, bool required);
bool IsMarkedRequired(const QWidget* control);

}  // namespace cashgate
