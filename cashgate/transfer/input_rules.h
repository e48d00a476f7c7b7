#pragma once
// Keys shared by every edit and list of the transfer window: Enter, Down and
// Right move to the next control, Up and Left to the one before, F4 does
// nothing; the drop-down lists ignore the mouse wheel.
#include <QObject>

class QWidget;

namespace cashgate {

class InputRules : public QObject {
 public:
  explicit InputRules(QObject* parent = nullptr) : QObject(parent) {}
  // For the edits, memos and lists among the widget's children.
  void applyTo(QWidget* root);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace cashgate
