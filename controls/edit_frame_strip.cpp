#include "controls/edit_frame_strip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRegion>

namespace {

// Left and right presses stop on the strip; the middle button goes on to the edit.
bool stopsHere(Qt::MouseButton button) { return button == Qt::LeftButton || button == Qt::RightButton; }

}  // namespace

EditFrameStrip::EditFrameStrip(QWidget& edit) : QWidget(&edit), edit_(edit) {
  setCursor(Qt::ArrowCursor);
  edit.installEventFilter(this);
  fitEdit();
}

void EditFrameStrip::fitEdit() {
  setGeometry(edit_.rect());
  setMask(QRegion(rect()) - QRegion(rect().adjusted(kEditBorderWidth, kEditBorderWidth, -kEditBorderWidth, -kEditBorderWidth)));
}

bool EditFrameStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &edit_ && event->type() == QEvent::Resize) fitEdit();
  return false;
}

void EditFrameStrip::mousePressEvent(QMouseEvent* event) {
  if (!stopsHere(event->button())) return event->ignore();
  if (event->button() == Qt::LeftButton && !edit_.hasFocus()) edit_.setFocus(Qt::MouseFocusReason);
}

void EditFrameStrip::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// A drag that began on the strip selects nothing.
void EditFrameStrip::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) event->ignore();
}

void EditFrameStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (!stopsHere(event->button())) event->ignore();
}
