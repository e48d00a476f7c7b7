#include "platform/gui/canvas_font.h"

#include <QStringList>

namespace platform {

QFont CanvasFont::toQFont() const {
  QFont font;
  font.setFamilies({QString::fromStdString(name), QStringLiteral("WenQuanYi Zen Hei Sharp"), QStringLiteral("WenQuanYi Zen Hei")});
  font.setPixelSize(pixelHeight());
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  font.setStrikeOut(style & fsStrikeOut);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace platform
