/*
 * The setters ask for a repaint only when a value really changes, paintTo() draws from the stored
 * state, and mouse events go on to whichever callbacks are set.
 */
#include "platform/gui/label.h"

#include <QMouseEvent>

namespace platform {

Label::Label(QWidget* parent) : Control(parent) {
  setParentColor(true);
  resize(65, 13);
}

void Label::setAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  update();
}

void Label::setWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  update();
}

void Label::setTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  update();
}

void Label::paintTo(Canvas& canvas) {
  TRect rect{0, 0, width(), height()};
  if (!transparent_) canvas.fillRect(rect, color());
  canvas.brush().style = BrushStyle::Clear;
  canvas.drawText(rect, caption(), alignmentFlag(alignment_) | dtNoPrefix | (wordWrap_ ? dtWordBreak : dtSingleLine));
}

void Label::mouseEnterNotify() {
  if (OnMouseEnter) OnMouseEnter();
}

void Label::mouseLeaveNotify() {
  if (OnMouseLeave) OnMouseLeave();
}

// The release must fall inside: on a label 65 wide, letting go at x = 64 clicks and at x = 65 does
// not. OnClick is tested because calling an empty std::function throws.
void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

}  // namespace platform
