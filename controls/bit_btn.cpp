/*
 * Adds a picture to the push button, taken from an image list or from a bitmap divided into cells.
 * layOut works out where caption and picture go, the two rectangle getters add the pressed shift,
 * and PaintCaption draws with their results. An attached action supplies the caption and image
 * index and runs on a click. The image list and the action are not owned; links to both keep the
 * button's pointers valid.
 */
#include "controls/bit_btn.h"

#include "controls/glyph.h"
#include "platform/gui/image_list_drawing.h"

using platform::Canvas;
using platform::TRect;

TKxBitBtn::TKxBitBtn(QWidget* parent) : TKxButton(parent) {}

// Both may outlive the button. Detaching removes the callbacks that captured this, which would
// otherwise run on a destroyed object.
TKxBitBtn::~TKxBitBtn() {
  SetAction(nullptr);
  SetImages(nullptr);
}

void TKxBitBtn::setIntField(int& field, int value) {
  if (value == field) return;
  field = value;
  update();
}

void TKxBitBtn::SetGlyph(const QImage& glyph) {
  glyph_ = glyph;
  // Replaces the current cell count, so a caller who wants a particular count must call
  // SetNumGlyphs after SetGlyph.
  numGlyphs_ = NumGlyphsForGlyph(glyph_, numGlyphs_);
  update();
}

void TKxBitBtn::SetLayout(TButtonLayout value) {
  if (value == layout_) return;
  layout_ = value;
  update();
}

// -1 selects the layout without a margin; anything lower is ignored and the old value stays.
void TKxBitBtn::SetMargin(int value) {
  if (value >= -1) setIntField(margin_, value);
}

// Out-of-range counts are pulled in, not refused: 0 becomes 1 and 7 becomes 4.
void TKxBitBtn::SetNumGlyphs(int value) { setIntField(numGlyphs_, std::clamp(value, 1, 4)); }
void TKxBitBtn::SetSpacing(int value) { setIntField(spacing_, value); }
void TKxBitBtn::SetImageIndex(int value) { setIntField(imageIndex_, value); }
void TKxBitBtn::SetDisabledIndex(int value) { setIntField(disabledIndex_, value); }

// The old links are removed while images_ still points to the list that issued them. When the list
// itself goes away, the free link only drops the pointer, and painting falls back to the bitmap.
void TKxBitBtn::SetImages(platform::ImageList* images) {
  if (images == images_) return;
  if (images_) {
    images_->removeChangeLink(changeLink_);
    images_->removeFreeLink(imagesFreeLink_);
  }
  images_ = images;
  if (images_) {
    changeLink_ = images_->addChangeLink([this] { repaint(); });
    imagesFreeLink_ = images_->addFreeLink([this] {
      images_ = nullptr;
      update();
    });
  }
  update();
}

void TKxBitBtn::SetAction(platform::Action* action) {
  if (action == action_) return;
  if (action_) {
    action_->removeChangeLink(actionChangeLink_);
    action_->removeFreeLink(actionFreeLink_);
  }
  action_ = action;
  // Detaching leaves the caption and image index last taken from the action.
  if (!action_) return;
  actionChangeLink_ = action_->addChangeLink([this] { actionChanged(); });
  actionFreeLink_ = action_->addFreeLink([this] { action_ = nullptr; });
  actionChanged();
}

void TKxBitBtn::actionChanged() {
  setCaption(action_->Caption);
  SetImageIndex(action_->ImageIndex);
}

// A handler in OnClick takes precedence: the action runs only when none is set.
void TKxBitBtn::DoClick() {
  TKxButton::DoClick();
  if (!OnClick && action_) action_->execute();
}

bool TKxBitBtn::usesImageList() const { return images_ && imageIndex_ != -1; }

QSize TKxBitBtn::GetGlyphSize() const {
  if (usesImageList()) return {images_->width(), images_->height()};
  return GlyphCellSize(glyph_, numGlyphs_);
}

// Works out both rectangles for the unpressed button. Without a picture the caption gets the whole
// area. With a margin of 4, a 16 wide picture and spacing 4, blGlyphLeft puts the picture at 4 to
// 20 from the left edge and starts the caption at 24.
void TKxBitBtn::layOut(TRect& captionRect, TRect& glyphRect) const {
  const TRect r = captionArea();
  captionRect = r;
  glyphRect = {};
  const QSize g = GetGlyphSize();
  if (g.isEmpty()) return;
  const int gw = g.width(), gh = g.height();
  // An odd remainder rounds up across and down vertically: 5 spare pixels give an offset of 3 here
  // and of 2 in centredY.
  const int centredX = r.left + (r.width() - gw + 1) / 2;
  const int centredY = r.top + (r.height() - gh) / 2;
  if (margin_ >= 0) {
    switch (layout_) {
      case blGlyphLeft:
        captionRect.left = r.left + margin_ + gw + spacing_;
        glyphRect = {r.left + margin_, centredY, r.left + margin_ + gw, centredY + gh};
        break;
      case blGlyphRight:
        captionRect.right = r.right - (margin_ + gw + spacing_);
        glyphRect = {r.right - margin_ - gw, centredY, r.right - margin_, centredY + gh};
        break;
      case blGlyphTop:
        captionRect.top = r.top + margin_ + gh + spacing_;
        glyphRect = {centredX, r.top + margin_, centredX + gw, r.top + margin_ + gh};
        break;
      case blGlyphBottom:
        captionRect.bottom = r.bottom - (margin_ + gh + spacing_);
        glyphRect = {centredX, r.bottom - margin_ - gh, centredX + gw, r.bottom - margin_};
        break;
    }
    return;
  }
  // Margin -1: the glyph and the caption's measured text block are centred together.
  QImage scratch(1, 1, QImage::Format_RGB32);
  Canvas measure(scratch);
  measure.font() = textFont();
  TRect text = r;
  // dtCalcRect only resizes the rectangle to the wrapped text and draws nothing, so a canvas of
  // one pixel is enough.
  measure.drawText(text, caption(), platform::dtCalcRect | platform::dtWordBreak | platform::dtCenter);
  const int h = text.height();
  // Only the top and bottom layouts use v. With height 60, text 14, picture 16 and spacing 4 it is
  // 13. The left and right layouts put the picture flush with the edge and count the margin as -1,
  // so with this spacing a 16 wide picture on the left starts the caption at r.left + 19.
  const int v = (height() - h - gh - spacing_) / 2;
  switch (layout_) {
    case blGlyphLeft:
      captionRect.left = r.left - 1 + gw + spacing_;
      glyphRect = {r.left, centredY, r.left + gw, centredY + gh};
      break;
    case blGlyphRight:
      captionRect.right = r.right - (-1 + gw + spacing_);
      glyphRect = {r.right - gw, centredY, r.right, centredY + gh};
      break;
    case blGlyphTop:
      // The glyph counts from the control's top, the text from the caption area's.
      captionRect.top = r.top + v + gh;
      captionRect.bottom = captionRect.top + h;
      glyphRect = {centredX, v, centredX + gw, v + gh};
      break;
    case blGlyphBottom:
      captionRect.top = r.top + v;
      captionRect.bottom = captionRect.top + h;
      glyphRect = {centredX, r.top + v + h, centredX + gw, r.top + v + h + gh};
      break;
  }
}

TRect TKxBitBtn::GetCaptionRect() const {
  TRect captionRect, glyphRect;
  layOut(captionRect, glyphRect);
  return pressedLook() ? captionRect.moved(1, 1) : captionRect;
}

TRect TKxBitBtn::GetGlyphRect() const {
  TRect captionRect, glyphRect;
  layOut(captionRect, glyphRect);
  // Shifts by the same pixel as the caption, so both move together when pressed.
  return pressedLook() && !glyphRect.isEmpty() ? glyphRect.moved(1, 1) : glyphRect;
}

void TKxBitBtn::PaintCaption(Canvas& canvas) {
  paintCaptionIn(canvas, GetCaptionRect());
  const TRect glyphRect = GetGlyphRect();
  if (glyphRect.isEmpty()) return;
  if (usesImageList())
    PaintImageListGlyph(canvas, glyphRect);
  else
    PaintBitmapGlyph(canvas, glyphRect);
}

void TKxBitBtn::PaintImageListGlyph(Canvas& canvas, TRect rect) {
  // Without an image of its own for the disabled state, the normal one is drawn with the enabled
  // flag off. A separate image is drawn as enabled, since it already stands for that state.
  if (disabledIndex_ == -1)
    platform::drawListImage(canvas, *images_, rect.left, rect.top, imageIndex_, isEnabled());
  else
    platform::drawListImage(canvas, *images_, rect.left, rect.top, isEnabled() ? imageIndex_ : disabledIndex_, true);
}

void TKxBitBtn::PaintBitmapGlyph(Canvas& canvas, TRect rect) {
  PaintGlyphCell(canvas, glyph_, numGlyphs_, GlyphCellFor(isEnabled(), numGlyphs_), {rect.left, rect.top});
}
