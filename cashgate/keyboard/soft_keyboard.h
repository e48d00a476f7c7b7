#pragma once
// The on-screen keyboard for typing passwords with the mouse. It stays on
// top, never takes the focus from the window that opened it, and types into
// that window's focused control. One keyboard exists at a time.
#include <QPointer>
#include <QWidget>
#include <array>

#include "cashgate/keyboard/key_table.h"

class QToolButton;

namespace cashgate {

class TfFormSK : public QWidget {
  Q_OBJECT

 public:
  // The keyboard that is open, or nullptr.
  static TfFormSK* current();

  // Button "Btn_1" .. "Btn_53".
  QToolButton* keyButton(int number) const;
  QToolButton* capsButton() const { return caps_; }
  QToolButton* shiftButton() const { return shift_; }
  QToolButton* escButton() const { return esc_; }
  bool capsOn() const { return capsOn_; }
  bool shiftOn() const { return shiftOn_; }
  // The key a button stands for: its own number, or its shuffled key in random order.
  int keyOf(int number) const;
  // The text a button shows ("&" as itself).
  std::string captionOf(int number) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend void ShowSoftKeyboard(QWidget* form, bool randomOrder, int x, int y);

  TfFormSK();
  ~TfFormSK() override;
  void openFor(QWidget* form, bool randomOrder, int x, int y);
  void setCaps(bool on);
  void setShift(bool on);
  void recaption();
  void keyClicked(int number);

  std::array<QToolButton*, kSoftKeyCount> keys_{};
  std::array<int, kSoftKeyCount> shuffled_{};
  QToolButton* caps_ = nullptr;
  QToolButton* shift_ = nullptr;
  QToolButton* esc_ = nullptr;
  QPointer<QWidget> targetForm_;
  bool randomOrder_ = false;
  bool capsOn_ = false;
  bool shiftOn_ = false;
};

// Opens the keyboard for the focused control of form (or reuses the open one),
// at x, y; -1 places it 10 pixels from the right or 50 from the bottom of the
// screen. In random order the digit keys and the character keys change places.
void ShowSoftKeyboard(QWidget* form, bool randomOrder, int x, int y);

}  // namespace cashgate
