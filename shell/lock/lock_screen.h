#pragma once
// The lock screen: every window of the program goes out of sight and a small
// window asks for the trader's password before the program can be used again.
// While it is open the keyboard belongs to it (on X11) and the task-switching and
// system keys do nothing. It opens the soft keyboard from its password edit
// and the settings dialog from its Settings button; Exit ends the program.
#include <functional>

#include "platform/gui/drag_to_move.h"
#include "platform/gui/form.h"

class TKxButtonEdit;
class TKxPngBtn;

namespace platform {
class ImageBox;
}

namespace shell {

class TLockKeyHook;

class TfrmLockScreen : public platform::Form {
  Q_OBJECT
 public:
  static constexpr int kWidth = 453, kHeight = 269;

  // Ends the process at once when the user confirms Exit.
  using ExitProcess = std::function<void()>;

  // exitProcess empty: the process ends, its log written out.
  explicit TfrmLockScreen(ExitProcess exitProcess = {});
  ~TfrmLockScreen() override;

  TKxButtonEdit* passwordEdit() const { return ed_PassWord; }
  TKxPngBtn* unlockButton() const { return bt_Lock; }
  TKxPngBtn* exitButton() const { return bt_Exit; }
  TKxPngBtn* settingsButton() const { return btnSet; }
  const platform::ImageBox* background() const { return ImgBack; }
  // True while the window holds the keyboard (X11 only).
  bool keyboardHeld() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Only the password or Exit ends the lock: a close from the window system does nothing.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The Resource folder's pictures and the skin's colours over the design look.
  void ApplyLook();
  void Unlock();
  void ExitSystem();

  ExitProcess exitProcess_;
  TLockKeyHook* hook_;
  platform::ImageBox* ImgBack;
  TKxButtonEdit* ed_PassWord;
  TKxPngBtn* bt_Lock;
  TKxPngBtn* bt_Exit;
  TKxPngBtn* btnSet;
  platform::DragToMove drag_;
};

// Hides every window of the program, runs the lock window until the password
// unlocks it, and shows them again as they were however the lock window ended
// (an error in it passes on afterwards). Does nothing while a lock screen is
// open already.
void ShowLockScreen();

}  // namespace shell
