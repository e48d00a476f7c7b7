#pragma once
// The desktop's work area: the primary screen without the panels that stand
// at its edges. Windows are placed and maximised inside it.
#include <QRect>

namespace platform {

QRect workArea();

// Stands in for the desktop's work area for the life of the object (tests).
class ScopedWorkArea {
 public:
  explicit ScopedWorkArea(QRect area);
  ~ScopedWorkArea();
  ScopedWorkArea(const ScopedWorkArea&) = delete;
  ScopedWorkArea& operator=(const ScopedWorkArea&) = delete;

 private:
  QRect previous_;
};

}  // namespace platform
