/*
 * Paints a panel from the outside in: outer bevel, border, inner bevel, then the fill and the
 * caption, each step drawing in the rectangle the previous one returned. alignClientRect works out
 * the same inner rectangle by arithmetic, so the two must change together or aligned children
 * would overlap the bevels. Setters that alter this geometry go through changeLook, while the
 * others leave the layout alone.
 */
#include "platform/gui/custom_panel.h"

namespace platform {
namespace {

// Rings of lines: top and left in one colour, right and bottom in the other,
// which win at the corners they share.
TRect frame3D(Canvas& canvas, TRect rect, TColor topLeft, TColor bottomRight, int width) {
  for (int ring = 0; ring < width; ++ring) {
    canvas.fillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    canvas.fillRect({rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    canvas.fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    canvas.fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    // With width 2, (0, 0, 10, 10) gets rings at (0, 0, 10, 10) and (1, 1, 9, 9), and (2, 2, 8, 8)
    // is returned.
    rect = rect.shrunk(1);
  }
  return rect;
}

TRect bevel(Canvas& canvas, TRect rect, TBevelCut cut, int width) {
  switch (cut) {
    case TBevelCut::bvRaised:
      return frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width);
    case TBevelCut::bvLowered:
      return frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
    case TBevelCut::bvSpace:
      // Takes the room of a drawn bevel but paints nothing there.
      return rect.shrunk(width);
    default:
      return rect;
  }
}

}  // namespace

CustomPanel::CustomPanel(QWidget* parent) : Control(parent) { resize(185, 41); }

void CustomPanel::changeLook() {
  realign();
  update();
}

void CustomPanel::setBevelInner(TBevelCut cut) {
  if (cut == bevelInner_) return;
  bevelInner_ = cut;
  changeLook();
}

void CustomPanel::setBevelOuter(TBevelCut cut) {
  if (cut == bevelOuter_) return;
  bevelOuter_ = cut;
  changeLook();
}

void CustomPanel::setBevelWidth(int width) {
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  changeLook();
}

void CustomPanel::setBorderWidth(int width) {
  if (width == borderWidth_) return;
  borderWidth_ = width;
  changeLook();
}

void CustomPanel::setFullRepaint(bool on) {
  fullRepaint_ = on;
  // The Qt attribute is the inverse of the flag, so the default of true matches a widget without
  // it.
  setAttribute(Qt::WA_StaticContents, !on);
}

void CustomPanel::setAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  // Only the caption moves, so the children need no realigning.
  update();
}

TRect CustomPanel::alignClientRect() const {
  int inset = borderWidth_;
  // bvSpace counts like a drawn bevel; with border width 3, bevel width 2 and both bevels set, the
  // inset is 7.
  if (bevelOuter_ != TBevelCut::bvNone) inset += bevelWidth_;
  if (bevelInner_ != TBevelCut::bvNone) inset += bevelWidth_;
  return Control::alignClientRect().shrunk(inset);
}

void CustomPanel::paintTo(Canvas& canvas) {
  TRect rect = bevel(canvas, Control::alignClientRect(), bevelOuter_, bevelWidth_);
  // Both colours are the panel's own, so the border looks like background but still pushes the
  // inner bevel inwards.
  rect = frame3D(canvas, rect, color(), color(), borderWidth_);
  rect = bevel(canvas, rect, bevelInner_, bevelWidth_);
  canvas.fillRect(rect, color());
  paintCaption(canvas, rect);
}

void CustomPanel::paintCaption(Canvas& canvas, TRect rect) {
  canvas.brush().style = BrushStyle::Clear;
  if (!isEnabled()) canvas.font().color = clGrayText;
  canvas.drawText(rect, caption(), dtSingleLine | dtVCenter | alignmentFlag(alignment_));
}

}  // namespace platform
