/*
 * Draws a button from a strip of state pictures laid side by side, with one or two legends on top.
 * Mouse, latch and enabled state choose the picture, while Shift and Caps Lock choose the main
 * legend; both choices are made afresh at each paint, so setters and event handlers just store
 * state and ask for a repaint. The glyph and the picture count together fix pictureWidth_, which
 * cuts the strip and must be recomputed when either changes.
 */
#include "controls/more_image.h"

#include <QEvent>
#include <QMouseEvent>

#include "controls/skin_bitmap.h"
#include "platform/gui/system_colours.h"

using platform::Canvas;
using platform::TRect;

TLmMoreImage::TLmMoreImage(QWidget* parent) : platform::Control(parent) {
  resize(75, 21);
  setTextFont({"Verdana", 9, platform::clBlack, 0});
  tinyFont_ = {"Verdana", 7, 0x8E8E8F, 0};
}

void TLmMoreImage::setGlyph(const QImage& glyph) {
  glyph_ = glyph;
  // A strip 300 wide counts as four pictures of 75, one 75 wide as a single picture. This
  // overwrites an earlier setNumGlyphs, so call that after setting the glyph.
  if (glyph_.width() > 0) numGlyphs_ = glyph_.width() % 4 == 0 ? 4 : 1;
  updatePictureWidth();
  update();
}

void TLmMoreImage::setNumGlyphs(int value) {
  // The count is a divisor in updatePictureWidth and must not reach 0.
  numGlyphs_ = std::max(1, value);
  updatePictureWidth();
  update();
}

void TLmMoreImage::updatePictureWidth() {
  if (glyph_.width() == 0) return;
  // Left-over columns are dropped: 301 / 4 gives 75.
  pictureWidth_ = glyph_.width() / numGlyphs_;
  if (autoSize_ && pictureWidth_ > 0 && glyph_.height() > 0) resize(pictureWidth_, glyph_.height());
}

template <class T>
static bool store(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

void TLmMoreImage::setTransparent(bool value) {
  if (store(transparent_, value)) update();
}
void TLmMoreImage::setStretch(bool value) {
  if (store(stretch_, value)) update();
}
void TLmMoreImage::setLimitWidth(int value) {
  if (store(limitWidth_, value)) update();
}
void TLmMoreImage::setAutoSize(bool value) {
  // Turning it on resizes to the picture at once; turning it off keeps the present size.
  if (store(autoSize_, value)) updatePictureWidth();
}
void TLmMoreImage::setTinyFont(const platform::CanvasFont& font) {
  if (font.name.empty()) return;
  tinyFont_ = font;
  update();
}
void TLmMoreImage::setLowerStr(const std::string& value) {
  if (store(lowerStr_, value)) update();
}
void TLmMoreImage::setUpperStr(const std::string& value) {
  if (store(upperStr_, value)) update();
}
void TLmMoreImage::setShiftIsUpper(bool value) {
  if (store(shiftIsUpper_, value)) update();
}

void TLmMoreImage::setLegendState(TKeyState& field, TKeyState value) {
  const std::string before = GetCurrentStr();
  field = value;
  // A key state may change without changing the legend, as Caps Lock does when shiftIsUpper_ is
  // set; no repaint is needed then.
  if (GetCurrentStr() != before) update();
}

void TLmMoreImage::setShiftState(TKeyState value) { setLegendState(shiftState_, value); }
void TLmMoreImage::setCapsLockState(TKeyState value) { setLegendState(capsLockState_, value); }

void TLmMoreImage::setDown(bool value) {
  if (!store(down_, value)) return;
  // While disabled only down_ is kept; changeEvent derives pressState_ from it on enabling.
  if (isEnabled()) pressState_ = value ? psPressed : psNormal;
  update();
}

const std::string& TLmMoreImage::GetCurrentStr() const {
  const bool shift = shiftState_ == ksDown;
  // Shift and Caps Lock together still give the upper legend; they don't cancel out.
  const bool upper = shiftIsUpper_ ? shift : shift || capsLockState_ == ksDown;
  return upper ? upperStr_ : lowerStr_;
}

int TLmMoreImage::pictureIndex() const {
  // Being disabled overrides pressState_ without changing it. The strip's order is normal,
  // hovered, pressed, disabled.
  switch (isEnabled() ? pressState_ : psDisabled) {
    case psDisabled:
      return 3;
    case psPressed:
      // A held button shows as up while the pointer is known to be off it, unless it is latched
      // down.
      return mouseOver_ || down_ ? 2 : 0;
    default:
      return mouseOver_ ? 1 : 0;
  }
}

void TLmMoreImage::repaintWhenStrip() {
  // A single picture looks the same in each mouse state.
  if (numGlyphs_ > 1) update();
}

void TLmMoreImage::mouseEnterNotify() {
  mouseOver_ = true;
  repaintWhenStrip();
}

void TLmMoreImage::mouseLeaveNotify() {
  mouseOver_ = false;
  repaintWhenStrip();
}

void TLmMoreImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  pressState_ = psPressed;
  repaintWhenStrip();
}

// Qt sends the second press of a quick pair as a double click, so without this fast presses would
// miss the pressed look.
void TLmMoreImage::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TLmMoreImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  // A latched key stays pressed after the button is let go.
  if (!down_) pressState_ = psNormal;
  repaintWhenStrip();
  // Letting go outside the control cancels the click.
  if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

void TLmMoreImage::changeEvent(QEvent* event) {
  platform::Control::changeEvent(event);
  // Re-enabled, a latched key shows pressed again rather than up.
  if (event->type() == QEvent::EnabledChange && isEnabled()) pressState_ = down_ ? psPressed : psNormal;
  if (event->type() == QEvent::EnabledChange) update();
}

bool TLmMoreImage::dialogChar(QChar key) {
  // The accelerator is looked for in the legend now in force, so it can change with Shift.
  if (!isEnabled() || !platform::isAccelerator(key, GetCurrentStr())) return false;
  if (OnClick) OnClick();
  return true;
}

QImage TLmMoreImage::facePicture() const {
  int index = pictureIndex();
  // Strips with fewer than four pictures fall back to the first, which also keeps the copy inside
  // the strip.
  if (index >= numGlyphs_) index = 0;
  const QImage picture = glyph_.copy(index * pictureWidth_, 0, pictureWidth_, glyph_.height());
  // ScaleSkinBitmap is used just when stretching is on with a positive limit, the control doesn't
  // size itself and the sizes differ.
  const bool plainStretch =
      !stretch_ || limitWidth_ <= 0 || autoSize_ || (picture.width() == width() && picture.height() == height());
  if (plainStretch) return picture.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage face;
  ScaleSkinBitmap(&picture, &face, width(), height(), limitWidth_);
  return face;
}

void TLmMoreImage::paintTo(Canvas& canvas) {
  canvas.brush().style = platform::BrushStyle::Clear;
  const TRect whole{0, 0, width(), height()};
  // The width can be 0 with a glyph set, when the strip has fewer columns than pictures: 3 / 4 is
  // 0. A plain outline stands in.
  if (glyph_.isNull() || pictureWidth_ <= 0) {
    canvas.pen().color = platform::clBlack;
    canvas.rectangle(whole);
  } else {
    const QImage face = facePicture();
    // A transparent picture leaves out the colour of its bottom-left pixel, as bitmaps do.
    if (transparent_)
      canvas.drawKeyed(whole, face, whole, platform::fromQColor(face.pixelColor(0, face.height() - 1)));
    else
      canvas.draw(0, 0, face);
  }
  paintLegends(canvas);
}

namespace {

// An '&' marks the accelerator of a legend, but one with nothing after it is
// the key's own character (the soft keyboard's "&" key) and must show.
bool endsInLoneAmpersand(const std::string& legend) {
  // The inner step skips the character after each '&', so pairs are consumed together: "&" and
  // "A&" give true, "&&" false and "&&&" true.
  for (std::size_t i = 0; i < legend.size(); ++i)
    if (legend[i] == '&' && ++i == legend.size()) return true;
  return false;
}

void drawLegend(Canvas& canvas, TRect box, const std::string& legend) {
  const unsigned centred = platform::dtCenter | platform::dtVCenter | platform::dtSingleLine;
  canvas.drawText(box, legend, endsInLoneAmpersand(legend) ? centred | platform::dtNoPrefix : centred);
}

}  // namespace

void TLmMoreImage::paintLegends(Canvas& canvas) {
  TRect r{0, 0, width(), height()};
  const std::string& current = GetCurrentStr();
  if (drawCharNum_ == dcnOne) {
    drawLegend(canvas, r, current);
    return;
  }
  // The legends are told apart by their text, not by the key states; when both are equal the same
  // text is drawn twice.
  const std::string& other = current != upperStr_ ? upperStr_ : lowerStr_;
  const int inset = current != lowerStr_ ? 2 : 3;
  r.top += inset;
  r.bottom -= inset;
  // A box the size of "@", in the top-right or bottom-left corner of r.
  const auto cornerBox = [&](bool topRight) {
    const int w = canvas.textWidth("@"), h = canvas.textHeight("@");
    return topRight ? TRect{r.right - w, r.top, r.right, r.top + h} : TRect{r.left, r.bottom - h, r.left + w, r.bottom};
  };
  // The upper legend goes top right and the lower one bottom left, whichever is the main one.
  TRect mainBox = cornerBox(current == upperStr_);
  drawLegend(canvas, mainBox, current);
  // The small legend gets its own margins. At 75 by 21 with the lower legend current, r runs from
  // 3 to 18 and the small upper box starts at top 2, right 74.
  if (other != lowerStr_) r = {r.left + 1, r.top - 1, r.right - 1, r.bottom + 1};
  else r = {r.left + 2, r.top, r.right - 2, r.bottom};
  const platform::CanvasFont mainFont = canvas.font();
  // The font must change before cornerBox runs, because the box is measured with the canvas's
  // current font.
  canvas.font() = tinyFont_;
  TRect tinyBox = cornerBox(other == upperStr_);
  drawLegend(canvas, tinyBox, other);
  // Puts the main font back for whatever is drawn on this canvas next.
  canvas.font() = mainFont;
}
