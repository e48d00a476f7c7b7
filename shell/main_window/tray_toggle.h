#pragma once
// The hot key's effect: the program goes into the desktop's tray, every
// window of it out of sight, or comes back from it as it stood. Where the
// desktop has no tray the windows still go, and the hot key alone brings
// them back.
#include <QObject>
#include <memory>
#include <optional>

#include "platform/gui/windows_off_screen.h"

class QSystemTrayIcon;
class QWidget;

namespace shell {

class TTrayToggle : public QObject {
 public:
  // window is the main window; trayAvailable false: no tray icon.
  TTrayToggle(QWidget& window, bool trayAvailable);
  ~TTrayToggle() override;

  // The tray icon is on while the program is hidden in the tray.
  bool trayOn() const { return trayOn_; }
  // Off: hide in the tray; on: come back to the front.
  void Toggle();

 protected:
  // Minimising the window puts it in the tray too.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoToTray();
  void ComeBack();

  QWidget& window_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  std::optional<platform::WindowsOffScreen> away_;  // the program's windows while in the tray
  bool trayOn_ = false;
};

}  // namespace shell
