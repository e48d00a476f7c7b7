#pragma once
// The main window's look at every input the program takes from the window
// system, before any window gets it: each key press goes to the modules as
// message 0xE513 (its virtual-key code and key-down LParam), and input of
// any kind restarts the idle count of the automatic lock.
#include <QObject>

namespace shell {

class TIdleLock;
class TMessageService;

class TApplicationMessageHook : public QObject {
 public:
  // Watches the application from now on.
  TApplicationMessageHook(TMessageService& messages, TIdleLock& idleLock);
  ~TApplicationMessageHook() override;

  // Stops watching (the main window closes).
  void SwitchOff();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMessageService& messages_;
  TIdleLock& idleLock_;
  bool on_ = true;
};

}  // namespace shell
