#pragma once
// Controls put at their place on a window under their component name, as
// the library's windows lay themselves out (and Bank.ini names them).
#include <QRect>
#include <QWidget>

class TKxButton;

namespace platform {
class Label;
}

namespace cashgate {

template <class T>
T* Placed(QWidget* parent, const char* name, QRect place) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  widget->setGeometry(place);
  return widget;
}

// A label over whatever lies behind it.
platform::Label* PlacedLabel(QWidget* parent, const char* name, const char* caption, QRect place);
TKxButton* PlacedButton(QWidget* parent, const char* name, const char* caption, QRect place);

}  // namespace cashgate
