#include "shell/core/main_window_widget.h"

#include <QPointer>
#include <QWidget>

namespace shell {

namespace {
QPointer<QWidget> mainWindow;  // forgets a window that has gone
}

QWidget* MainWindowWidget() { return mainWindow; }

void SetMainWindowWidget(QWidget* window) { mainWindow = window; }

}  // namespace shell
