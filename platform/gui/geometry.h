#pragma once
// Rectangles as the controls were written for them: Right and Bottom are
// exclusive, so a rectangle (0, 0, 10, 5) covers columns 0..9 and rows 0..4.
#include <QRect>

namespace platform {

struct TPoint {
  int x = 0, y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  TRect shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
  TRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  QRect toQRect() const { return QRect(left, top, width(), height()); }
  static TRect fromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace platform
