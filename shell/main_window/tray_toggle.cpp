#include "shell/main_window/tray_toggle.h"

#include <QApplication>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

#include "shell/main_window/updates_locked.h"

namespace shell {

TTrayToggle::TTrayToggle(QWidget& window, bool trayAvailable) : window_(window) {
  if (trayAvailable) {
    icon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
    icon_->setToolTip(window.windowTitle());
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
      if (why == QSystemTrayIcon::Trigger && trayOn_) ComeBack();
    });
  }
  window_.installEventFilter(this);
}

TTrayToggle::~TTrayToggle() = default;

void TTrayToggle::Toggle() {
  TUpdatesLocked locked(window_);
  if (trayOn_) ComeBack();
  else GoToTray();
}

// The main window minimised, and every window hidden: without a window
// manager a minimised window stays on the screen, and without a tray nothing
// else would take it off. Module windows and an open connection-status window
// go too; a modal one keeps its run.
void TTrayToggle::GoToTray() {
  trayOn_ = true;
  if (icon_) {
    icon_->setIcon(QApplication::windowIcon());
    icon_->show();
  }
  window_.setWindowState(window_.windowState() | Qt::WindowMinimized);
  away_.emplace();
}

void TTrayToggle::ComeBack() {
  trayOn_ = false;
  if (icon_) icon_->hide();
  window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  away_.reset();  // every window back in its place
}

bool TTrayToggle::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized() && !trayOn_ && icon_)
    GoToTray();
  return false;
}

}  // namespace shell
