#pragma once
// The application's main window as a widget, for the windows that must hide
// it for a while (the lock screen). Whoever creates the main window sets it;
// nullptr before that.
class QWidget;

namespace shell {

QWidget* MainWindowWidget();
void SetMainWindowWidget(QWidget* window);

}  // namespace shell
