#pragma once
// The soft keyboard: a small borderless window that drops down under a
// password edit and types into it by mouse, so the password need not be typed
// on the real keyboard. Its keys change places within their rows at every
// opening, each keeping its pair of legends. Latching Shift and Caps Lock
// keys follow the keyboard's real state. It types only letters, digits and
// backspace, and goes as soon as another window is activated.
#include <QPoint>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/gui/form.h"
#include "shell/keyboard/key_legends.h"

class QKeyEvent;
class TKxCustomButtonEdit;
class TKxMovePanel;
class TKxPanel;
class TLmMoreImage;

namespace platform {
class Control;
class CustomPanel;
class ImageBox;
class ModifierKeys;
class Timer;
}  // namespace platform

namespace rt {
struct ISkinService;
}

namespace shell {

class Tfrm_KeyBoard : public platform::Form {
  Q_OBJECT
 public:
  static constexpr int kWidth = 324, kTitleHeight = 18, kHeight = kTitleHeight + 105;
  static constexpr int kPollMs = 50;

  // skin may be nullptr: every colour takes its default. The keys are
  // shuffled with random; Shift and Caps Lock are read and changed through keys.
  Tfrm_KeyBoard(TKxCustomButtonEdit& target, rt::ISkinService* skin, platform::ModifierKeys& keys,
                const TRandomBelow& random);
  ~Tfrm_KeyBoard() override;

  // The keys of each list in their places, left to right (the letters: row 3, then row 4).
  const std::vector<TLmMoreImage*>& row1Keys() const { return row1_; }
  const std::vector<TLmMoreImage*>& row2Keys() const { return row2_; }
  const std::vector<TLmMoreImage*>& letterKeys() const { return letters_; }
  TLmMoreImage* shiftKey() const { return shiftKey_; }
  TLmMoreImage* capsLockKey() const { return capsLockKey_; }
  TKxMovePanel* titleBar() const { return titleBar_; }

  // Sends the character to the target edit when it is backspace, a digit or
  // an ASCII letter; anything else is dropped.
  void TypeChar(QChar character);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Shuffle(const std::vector<TLmMoreImage*>& keys, const std::vector<TKeyLegend>& legends,
               const TRandomBelow& random);
  void ShiftClick();
  void CapsLockClick();
  // Follows the real Shift and Caps Lock state.
  void PollModifiers();
  // Gives the focus back to the target edit; the keyboard goes when it loses activation.
  void ReturnToTarget();

  QPointer<TKxCustomButtonEdit> target_;
  platform::ModifierKeys& keys_;
  bool lastShift_ = false, lastCapsLock_ = false;
  bool wasActive_ = false;
  std::unique_ptr<platform::Timer> Timer1;

  TKxPanel* pl_KeyBoard;
  platform::CustomPanel* pl_MovePanel;
  platform::ImageBox* img_Icon;
  platform::Control* pb_Close;
  TKxMovePanel* titleBar_;
  std::vector<TLmMoreImage*> row1_, row2_, letters_;
  TLmMoreImage* shiftKey_;
  TLmMoreImage* capsLockKey_;
};

// Where the keyboard drops down: centred under the edit, at its bottom edge (screen coordinates).
QPoint SoftKeyboardPosition(const QWidget& edit);

// Opens a keyboard for the edit, its caret at the end of its text. The
// keyboard is a window of the edit's window, so a modal window does not block
// it. skin nullptr: the shell's own skin, when there is one.
Tfrm_KeyBoard* ShowSoftKeyboard(TKxCustomButtonEdit& edit, rt::ISkinService* skin);

}  // namespace shell
