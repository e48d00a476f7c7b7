#include "platform/gui/edit_menu_command.h"

#include <QAction>
#include <QLineEdit>

namespace platform {

EditMenuCommand editMenuCommand(const QAction& action) {
  // The text may end in a tab and the command's shortcut.
  const QString text = action.text().section(QLatin1Char('\t'), 0, 0);
  if (text == QLineEdit::tr("Cu&t")) return EditMenuCommand::Cut;
  if (text == QLineEdit::tr("&Paste")) return EditMenuCommand::Paste;
  if (text == QLineEdit::tr("Delete")) return EditMenuCommand::Delete;
  return EditMenuCommand::Other;
}

}  // namespace platform
