#pragma once
// The two-pixel ring round a Kx edit's text, where the system edit it was
// written for had its border: a left press (or double click) there only brings
// the focus to the edit, a right press goes no further, and the cursor there is
// the arrow. Qt's line edit has no border of its own, so a masked child of the
// edit stands on the ring and takes these presses before the editor sees them.
#include <QWidget>

// The ring's width: the edit's client area (its text) starts this far in.
inline constexpr int kEditBorderWidth = 2;

class EditFrameStrip : public QWidget {
 public:
  explicit EditFrameStrip(QWidget& edit);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitEdit();

  QWidget& edit_;
};
