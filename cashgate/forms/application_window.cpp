#include "cashgate/forms/application_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace cashgate {
namespace {

uintptr_t applicationWindow = 0;
std::unique_ptr<QWindow> foreignWindow;  // the caller's window as Qt sees it

}  // namespace

void SetApplicationWindow(uintptr_t nativeWindow) {
  if (nativeWindow == applicationWindow) return;
  applicationWindow = nativeWindow;
  foreignWindow.reset();
}

uintptr_t ApplicationWindow() { return applicationWindow; }

void AdoptApplicationWindow(QWidget* window) {
  if (!applicationWindow || QGuiApplication::platformName() != "xcb") return;
  if (!foreignWindow) foreignWindow.reset(QWindow::fromWinId(static_cast<WId>(applicationWindow)));
  window->winId();  // the native window must exist to be given a parent
  if (foreignWindow && window->windowHandle()) window->windowHandle()->setTransientParent(foreignWindow.get());
}

}  // namespace cashgate
