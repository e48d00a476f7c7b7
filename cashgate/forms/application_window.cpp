#include "cashgate/forms/application_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace cashgate {
namespace {

uintptr_t applicationWindow = 0;
// The caller's window as Qt sees it. Never destroyed at exit: among the exit
// handlers Qt's own storage is gone and a window's destructor crashes the
// caller's process. Like the library's application, it stays with the process.
QPointer<QWindow> foreignWindow;

}  // namespace

void SetApplicationWindow(uintptr_t nativeWindow) {
  if (nativeWindow == applicationWindow) return;
  applicationWindow = nativeWindow;
  delete foreignWindow.data();
}

uintptr_t ApplicationWindow() { return applicationWindow; }

void AdoptApplicationWindow(QWidget* window) {
  if (!applicationWindow || QGuiApplication::platformName() != "xcb") return;
  if (!foreignWindow) foreignWindow = QWindow::fromWinId(static_cast<WId>(applicationWindow));
  window->winId();  // the native window must exist to be given a parent
  if (foreignWindow && window->windowHandle()) window->windowHandle()->setTransientParent(foreignWindow);
}

}  // namespace cashgate
