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

void TTrayToggle::GoToTray() {
  trayOn_ = true;
  if (!icon_) {
    window_.showMinimized();
    return;
  }
  icon_->setIcon(QApplication::windowIcon());
  icon_->show();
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
  if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
    if (window_.isMinimized() && !trayOn_ && icon_) GoToTray();
    else if (!window_.isMinimized() && trayOn_ && !icon_) trayOn_ = false;
  }
  return false;
}

}  // namespace shell
