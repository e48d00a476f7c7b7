/*
 * Turns a CanvasFont into a QFont, from which line heights are measured and the application's
 * default font is set.
 */
#include "platform/gui/canvas_font.h"

#include <QGuiApplication>

#include "platform/gui/compact_ming_face.h"
#include "platform/gui/font_substitutes.h"
#include "platform/gui/line_metrics.h"

namespace platform {

QFont CanvasFont::toQFont() const {
  QFont font;
  font.setFamilies(substituteFamilies(name, style));
  // Set in pixels, so the screen's resolution does not change it: 9 points give (864 + 36) / 72 =
  // 12.
  font.setPixelSize(pixelHeight());
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  font.setStrikeOut(style & fsStrikeOut);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

int CanvasFont::lineHeight() const { return lineMetrics(toQFont()).height(); }

void useFormFontAsApplicationFont() {
  registerCompactMingFace();
  QGuiApplication::setFont(CanvasFont{}.toQFont());
}

}  // namespace platform
