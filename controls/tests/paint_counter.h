#pragma once
// Counts the paint events a shown widget receives, to prove a setter did or
// did not repaint.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class PaintCounter : public QObject {
 public:
  // Shows the widget's window and lets its first paint pass before counting.
  explicit PaintCounter(QWidget& widget) : widget_(widget) {
    widget.window()->show();
    QApplication::processEvents();
    widget.installEventFilter(this);
  }
  ~PaintCounter() override { widget_.removeEventFilter(this); }

  // Paints delivered since the last call.
  int paintsSinceLastCall() {
    QApplication::processEvents();
    const int n = count_;
    count_ = 0;
    return n;
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  QWidget& widget_;
  int count_ = 0;
};
