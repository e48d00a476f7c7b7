#pragma once
// Moving or resizing a window by dragging one of its controls: the desktop's
// own move or resize when the window system offers one, else the window
// follows the pointer.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {

class WindowDrag {
 public:
  // Starts moving control's window from the pointer's global position.
  void begin(QWidget* control, QPoint globalPos);
  // Starts resizing control's window at the given edges.
  void beginResize(QWidget* control, QPoint globalPos, Qt::Edges edges);
  // Follows the pointer; does nothing when no hand-made drag runs.
  void follow(QPoint globalPos);
  void end() { window_ = nullptr; }
  // True while a hand-made move or resize follows the pointer.
  bool following() const { return !window_.isNull(); }

 private:
  void start(QWidget* control, QPoint globalPos, Qt::Edges edges);

  QPointer<QWidget> window_;
  QPoint startPointer_, startPos_;
  QRect startGeometry_;
  Qt::Edges edges_;  // none: a move
};

}  // namespace platform
