/*
 * A left press starts tracking and, with repeat on, a timer; its ticks and a release inside the
 * button all end in the same click. The press, tracking and hot flags are shared by the mouse
 * handlers and the painting. Being disabled or hidden ends a press without a click. Painting picks
 * one of three routines by style, and the arrow styles draw a common face first.
 */
#include "controls/control_button.h"

#include <QEvent>
#include <QMouseEvent>

#include "controls/control_helpers.h"
#include "controls/frame_drawing.h"
#include "controls/glyph.h"
#include "platform/gui/system_facts.h"

using platform::Canvas;
using platform::TRect;

TKxControlButton::TKxControlButton(QWidget* parent) : platform::Control(parent) {
  setColor(platform::clBtnFace);
  setFocusPolicy(Qt::NoFocus);
  resize(17, 21);
}

TKxControlButton::~TKxControlButton() = default;

void TKxControlButton::setFrameColor(platform::TColor value) {
  if (value == frameColor_) return;
  frameColor_ = value;
  update();
}

void TKxControlButton::setFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  update();
}

void TKxControlButton::setGlyph(const QImage& glyph) {
  glyph_ = glyph;
  // The count is worked out again from the new glyph, with the present count handed in, so a count
  // that has to stand must be set after the glyph.
  numGlyphs_ = NumGlyphsForGlyph(glyph_, numGlyphs_);
  update();
}

void TKxControlButton::setNumGlyphs(int value) {
  // The range is applied before the comparison: 9 becomes 4, and does not repaint a button that
  // has 4 already.
  value = std::clamp(value, 1, 4);
  if (value == numGlyphs_) return;
  numGlyphs_ = value;
  update();
}

void TKxControlButton::setStyle(TKxControlButtonStyle value) {
  if (value == style_) return;
  style_ = value;
  update();
}

void TKxControlButton::click() {
  if (OnClick) OnClick();
}

void TKxControlButton::setHot(bool hot) {
  hot_ = hot;
  // Without the flat look or themes being hot does not change the picture, so the repaint is
  // spared.
  if (flat_ || platform::themesEnabled()) update();
}

void TKxControlButton::mouseEnterNotify() {
  setHot(true);
  if (OnMouseEnter) OnMouseEnter();
}

void TKxControlButton::mouseLeaveNotify() {
  setHot(false);
  if (OnMouseLeave) OnMouseLeave();
}

void TKxControlButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  if (!pressed_) {
    pressed_ = true;
    update();
  }
  tracking_ = true;
  if (repeatClicks_) {
    if (!repeatTimer_) {
      repeatTimer_ = platform::createTimer();
      repeatTimer_->setOnTimeout([this] { repeatTick(); });
    }
    // The first wait is the longer initial delay; the first tick changes over to the repeat delay.
    // The timer is created once and kept for later presses.
    runRepeatTimer(initialDelay_);
  }
}

// The system's timers did not run at an interval of 0, where a Qt timer
// would fire on every pass of the event loop and click without pause.
void TKxControlButton::runRepeatTimer(uint16_t ms) {
  repeatTimer_->setInterval(ms);
  if (ms == 0)
    repeatTimer_->stop();
  else if (!repeatTimer_->isActive())
    repeatTimer_->start();
}

void TKxControlButton::repeatTick() {
  // The interval is set before the click, so the handler's running time does not hold up the
  // change from the initial delay. A delay of 0 stops the timer here, yet this tick still clicks
  // once.
  runRepeatTimer(delay_);
  // Capture is held for as long as the press is tracked.
  if (!pressed_ || !tracking_) return;
  try {
    click();
  } catch (...) {
    // The next tick would run the failing handler again, so an exception ends the repeats before
    // it goes on.
    repeatTimer_->stop();
    throw;
  }
}

void TKxControlButton::mouseReleaseEvent(QMouseEvent* event) {
  // The timer stops before the handler runs, or a handler with an event loop of its own could get
  // further ticks. The release clicks as well: with delays of 400 and 100, a press held for 650 ms
  // clicks at 400, 500 and 600 and once more on release.
  if (repeatTimer_) repeatTimer_->stop();
  if (!tracking_) return;
  // The flags are cleared before the click, so the handler finds the button up. Where being hot
  // shows, the enter or leave notice below sets it again and fires its event too.
  tracking_ = pressed_ = hot_ = false;
  update();
  const bool inside = rect().contains(event->position().toPoint());
  if (inside) click();
  if ((flat_ || platform::themesEnabled()) && isEnabled()) {
    if (inside)
      mouseEnterNotify();
    else
      mouseLeaveNotify();
  }
}

// A disabled or hidden widget is sent no mouse release: a held press ends
// here instead, or it would repeat for ever.
void TKxControlButton::endPress() {
  if (repeatTimer_) repeatTimer_->stop();
  tracking_ = pressed_ = false;
}

void TKxControlButton::changeEvent(QEvent* event) {
  platform::Control::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  if (!isEnabled()) endPress();
  update();
}

void TKxControlButton::hideEvent(QHideEvent* event) {
  platform::Control::hideEvent(event);
  endPress();
}

QSize TKxControlButton::GetGlyphSize() const { return GlyphCellSize(glyph_, numGlyphs_); }

void TKxControlButton::paintTo(Canvas& canvas) {
  const TRect client{0, 0, width(), height()};
  switch (style_) {
    case cbsNone:
      PaintGlyph(canvas, client);
      break;
    case cbsDropDown:
      PaintDropDownButton(canvas, client);
      break;
    default:
      PaintArrowButton(canvas, client);
      break;
  }
}

void TKxControlButton::PaintGlyph(Canvas& canvas, TRect rect) {
  const QSize size = GetGlyphSize();
  if (size.isEmpty()) return;
  TRect cell = CenterRectIn(rect.shrunk(1), size.width(), size.height());
  // A pressed glyph moves 1 pixel right, and 1 pixel down only without themes.
  if (pressed_) cell = cell.moved(1, platform::themesEnabled() ? 0 : 1);
  PaintGlyphCell(canvas, glyph_, numGlyphs_, GlyphCellFor(isEnabled(), numGlyphs_), {cell.left, cell.top});
}

// A flat button has an outline only while it is pressed, hot and enabled; otherwise the colour
// fills the whole rectangle. The other look always has an outline, and the fill goes inside what
// the outline leaves.
void TKxControlButton::PaintFace(Canvas& canvas, TRect rect) {
  TRect inner = rect;
  if (flat_) {
    if (pressed_ && hot_ && isEnabled()) inner = DrawBoxOutline(canvas, rect, frameColor_);
    canvas.fillRect(inner, color());
  } else {
    inner = DrawBoxOutline(canvas, rect, pressed_ ? platform::clBtnShadow : frameColor_);
    canvas.fillRect(inner, platform::clBtnFace);
  }
}

void TKxControlButton::PaintArrowButton(Canvas& canvas, TRect rect) {
  PaintFace(canvas, rect);
  const TRect inner = rect.shrunk(1);
  // At 17 by 21 the centre is 8, 10. The down arrow then starts with x 5 to 11 in row 9 and ends
  // with the single pixel x 8 in row 12.
  int cx = inner.left + inner.width() / 2, cy = inner.top + inner.height() / 2;
  if (pressed_) {
    ++cx;
    ++cy;
  }
  // Four rows (or columns) of 7, 5, 3 and 1 pixels from the base to the tip,
  // filled line by line so the arrow is symmetric whatever way it points.
  const platform::TColor colour = isEnabled() ? platform::clBlack : platform::clBtnShadow;
  for (int step = 0; step < 4; ++step) {
    const int half = 3 - step;
    switch (style_) {
      case cbsLeft:
        canvas.fillRect({cx + 1 - step, cy - half, cx + 2 - step, cy + half + 1}, colour);
        break;
      case cbsRight:
        canvas.fillRect({cx - 1 + step, cy - half, cx + step, cy + half + 1}, colour);
        break;
      case cbsUp:
        canvas.fillRect({cx - half, cy + 1 - step, cx + half + 1, cy + 2 - step}, colour);
        break;
      default:
        canvas.fillRect({cx - half, cy - 1 + step, cx + half + 1, cy + step}, colour);
        break;
    }
  }
}

void TKxControlButton::PaintDropDownButton(Canvas& canvas, TRect rect) {
  PaintFace(canvas, rect);
  DrawDropArrow(canvas, rect.shrunk(1), 0, pressed_, isEnabled());
}
