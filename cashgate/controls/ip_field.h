#pragma once
// One of the IP edit's four number fields: digits only, never above 255;
// the caret runs on to the neighbouring fields at its edges, a full field
// or "." moves to the next one, Backspace at the start to the previous one,
// and Enter moves the focus on as Tab does. Text that enters any other way
// (the clipboard, the middle button, a drop) is taken only when the field
// then still holds a number of 0 to 255; otherwise it is refused with a beep.
#include <QLineEdit>

namespace cashgate {

class IpField : public QLineEdit {
  Q_OBJECT
 public:
  explicit IpField(QWidget* parent = nullptr);

  // The fields around it, for the caret to run on to (nullptr at the ends).
  IpField* previous = nullptr;
  IpField* next = nullptr;

  // The value shown: 0 while blank.
  int value() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void typeDigit(QKeyEvent* event);
  static void enter(IpField* field, bool atEnd);
};

}  // namespace cashgate
