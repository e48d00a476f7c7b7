#include "platform/gui/work_area.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
QRect overridden;  // null: the desktop's own
}

QRect workArea() {
  if (!overridden.isNull()) return overridden;
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return QRect(0, 0, 1024, 768);  // no screen at all: a size every window fits
}

ScopedWorkArea::ScopedWorkArea(QRect area) : previous_(overridden) { overridden = area; }

ScopedWorkArea::~ScopedWorkArea() { overridden = previous_; }

}  // namespace platform
