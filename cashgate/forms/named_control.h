#pragma once
// A control made with its component name at its place, as a window's form
// definition would make it.
#include <QRect>
#include <QWidget>

namespace cashgate {

template <class T>
T* named(QWidget* parent, const char* name, QRect at) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  widget->setGeometry(at);
  return widget;
}

}  // namespace cashgate
