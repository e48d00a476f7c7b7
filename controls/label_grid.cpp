/*
 * Paints a caption cell and a value cell side by side, from the bottom up: background, tinted
 * caption with its rule, value text, and the frame last, over their edges. The layout area for
 * children and both text cells derive their insets from captionWidth_ and frameSides_, so their
 * geometry must change together. A change of sides therefore also realigns the children.
 */
#include "controls/label_grid.h"

#include <QEvent>

#include "controls/frame_drawing.h"

using platform::Canvas;
using platform::TAlignment;
using platform::TRect;

TKxLabelGrid::TKxLabelGrid(QWidget* parent) : platform::Control(parent) {
  setColor(platform::clWhite);
  resize(250, 28);
}

TKxLabelGrid::~TKxLabelGrid() {
  // The controller must not keep a pointer to a dead control; the QPointer is null if the
  // controller died first.
  if (frameController_) frameController_->RemoveControl(this);
}

void TKxLabelGrid::SetValue(const std::string& value) { store(value_, value); }

void TKxLabelGrid::setFrameSides(TSides value) {
  if (value == frameSides_) return;
  frameSides_ = value;
  realign();
  update();
}

void TKxLabelGrid::setFrameController(TKxFrameController* controller) {
  if (controller == frameController_) return;
  // The old controller lets go before the new one takes over; nullptr only leaves.
  if (frameController_) frameController_->RemoveControl(this);
  frameController_ = controller;
  if (controller) controller->AddControl(this);
}

void TKxLabelGrid::setValueFont(const platform::CanvasFont& font) {
  valueFont_ = font;
  update();
}

TRect TKxLabelGrid::alignClientRect() const {
  return {captionWidth_ + 1 + (frameSides_.has(sdLeft) ? 1 : 0), frameSides_.has(sdTop) ? 1 : 0,
          width() - (frameSides_.has(sdRight) ? 1 : 0), height() - (frameSides_.has(sdBottom) ? 1 : 0)};
}

void TKxLabelGrid::changeEvent(QEvent* event) {
  platform::Control::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

void TKxLabelGrid::paintTo(Canvas& canvas) {
  const TRect client{0, 0, width(), height()};
  canvas.fillRect(client, isEnabled() ? color() : disabledColor_);
  if (captionWidth_ != 0) paintCaption(canvas);
  paintValue(canvas);
  DrawSides(canvas, client, frameColor_, frameSides_, 1);
}

void TKxLabelGrid::paintCaption(Canvas& canvas) {
  TRect cell{frameSides_.has(sdLeft) ? 1 : 0, frameSides_.has(sdTop) ? 1 : 0, captionWidth_ + 1,
             height() - (frameSides_.has(sdBottom) ? 1 : 0)};
  canvas.fillRect(cell, focusColor_);
  canvas.pen() = {frameColor_, 1, platform::PenStyle::Solid};
  canvas.moveTo(captionWidth_ + 1, 0);
  canvas.lineTo(captionWidth_ + 1, height());
  // At width 100 with a left side this runs from 3 to 98. The margin then moves only the edge the
  // text is aligned to; centred text ignores it.
  TRect text{cell.left + 2, cell.top + 2, cell.right - 1 - 2, cell.bottom - 2};
  if (captionAlignment_ == TAlignment::taLeftJustify) text.left += captionMargin_;
  else if (captionAlignment_ == TAlignment::taRightJustify) text.right -= captionMargin_;
  canvas.brush().style = platform::BrushStyle::Clear;
  canvas.drawText(text, caption(),
                  platform::dtSingleLine | platform::dtVCenter | platform::alignmentFlag(captionAlignment_));
}

void TKxLabelGrid::paintValue(Canvas& canvas) {
  TRect cell{captionWidth_ + (frameSides_.has(sdLeft) ? 2 : 1), frameSides_.has(sdTop) ? 1 : 0, width(),
             height() - (frameSides_.has(sdBottom) ? 1 : 0)};
  cell = cell.shrunk(2);
  if (valueAlignment_ == TAlignment::taLeftJustify) cell.left += valueMargin_;
  else if (valueAlignment_ == TAlignment::taRightJustify) cell.right -= valueMargin_;
  // A value is shown as it stands: an ampersand in it underlines nothing.
  const unsigned flags = platform::dtExpandTabs | platform::dtNoPrefix | platform::alignmentFlag(valueAlignment_) |
                         (wordWrap_ ? platform::dtWordBreak : 0u);
  // GetValue is virtual, so it is read once and the text measured is the text drawn.
  const std::string value = GetValue();
  canvas.font() = valueFont_;
  canvas.brush().style = platform::BrushStyle::Clear;
  if (valueLayout_ != tlTop) {
    TRect measured = cell;
    canvas.drawText(measured, value, flags | platform::dtCalcRect);
    // At height 28 with all sides the cell starts at 3; text 13 high measures to 16, leaving room
    // 12, so centring moves it down 6 to 9 and the last step lifts it to 8. Text too tall gives a
    // negative room and moves up.
    const int room = height() - measured.bottom;
    cell = cell.moved(0, valueLayout_ == tlBottom ? room : room / 2);
    --cell.top;
  }
  canvas.drawText(cell, value, flags);
}
