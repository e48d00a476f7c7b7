#pragma once
// The commands of a line edit's own right-click menu
// (QLineEdit::createStandardContextMenu). Qt gives its actions no names, so
// they are told by their texts, taken from Qt in whatever language it speaks.
class QAction;

namespace platform {

enum class EditMenuCommand { Other, Cut, Paste, Delete };

EditMenuCommand editMenuCommand(const QAction& action);

}  // namespace platform
