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

// Minimised and hidden: without a window manager a minimised window stays on
// the screen, and without a tray nothing else would take it off.
void TTrayToggle::GoToTray() {
  trayOn_ = true;
  if (icon_) {
    icon_->setIcon(QApplication::windowIcon());
    icon_->show();
  }
  window_.showMinimized();
  window_.hide();
}

void TTrayToggle::ComeBack() {
  trayOn_ = false;
  if (icon_) icon_->hide();
  window_.showNormal();
  window_.raise();
  window_.activateWindow();
}

bool TTrayToggle::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized() && !trayOn_ && icon_)
    GoToTray();
  return false;
}

}  // namespace shell
