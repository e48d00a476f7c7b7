/*
 * Checks that the compact Ming face can stand in for the installed one. The first test registers
 * the copy, builds the same font from both families and compares their metrics and their pictures
 * pixel by pixel. The second works on family names alone and checks that the copy's name is turned
 * back into the installed one.
 */
#include "platform/gui/compact_ming_face.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/gui/canvas_font.h"
#include "platform/gui/testing/widget_harness.h"

namespace platform {
namespace {

class CompactMingFaceTest : public ::testing::Test, testing::WithGuiApplication {};

// Sizes are in pixels, not points, so the screen's DPI has no say in which bitmap or outline size
// is picked.
QFont fontOf(const QString& family, int pixelSize, int styles) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(styles & fsBold);
  font.setItalic(styles & fsItalic);
  font.setUnderline(styles & fsUnderline);
  font.setStrikeOut(styles & fsStrikeOut);
  return font;
}

QImage drawn(const QFont& font, const QString& text) {
  QImage image(700, 90, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  // Wrapping moves what does not fit into 700 pixels to further lines instead of losing it,
  // uncompared, off the right edge.
  painter.drawText(image.rect(), Qt::TextWordWrap, text);
  return image;
}

// The copy must draw every text exactly as the installed face: bitmap sizes
// and outline sizes, each style, smoothed or not. The sample has characters
// with bitmaps, Latin ones without (outlines even at small sizes) and the
// face's one ligature.
TEST_F(CompactMingFaceTest, DrawsExactlyAsTheInstalledFace) {
  ASSERT_TRUE(registerCompactMingFace());
  ASSERT_TRUE(QFontDatabase::families().contains(compactMingFamily()));
  const QString text = QStringLiteral("融资申请 已申请合计 代码 ABCxyz 0123.45%, 招財進寶 Ăą éü —“引号”，。");
  struct Case { int pixelSize; int styles; bool smooth; };
  const Case cases[] = {
      {12, 0, false},           {12, fsBold, false},      {12, fsUnderline | fsStrikeOut, false},
      {15, 0, false},           {15, fsBold, false},      {12, fsItalic, false},
      {9, 0, false},            {20, fsBold, false},      {32, fsItalic, true},
      {12, 0, true},
  };
  for (const Case& c : cases) {
    QFont copy = fontOf(compactMingFamily(), c.pixelSize, c.styles);
    QFont installed = fontOf(installedMingFamily(), c.pixelSize, c.styles);
    for (QFont* font : {&copy, &installed})
      font->setStyleStrategy(c.smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    // QFontInfo tells the face Qt really chose. Had the copy's name fallen back to the installed
    // face, the comparisons below would match a face with itself and prove nothing.
    ASSERT_EQ(QFontInfo(copy).family(), compactMingFamily());
    const QFontMetrics ofCopy(copy), ofInstalled(installed);
    EXPECT_EQ(ofCopy.height(), ofInstalled.height()) << c.pixelSize << " px, styles " << c.styles;
    EXPECT_EQ(ofCopy.horizontalAdvance(text), ofInstalled.horizontalAdvance(text)) << c.pixelSize << " px";
    EXPECT_TRUE(drawn(copy, text) == drawn(installed, text))
        << c.pixelSize << " px, styles " << c.styles << (c.smooth ? ", smoothed" : "");
  }
}

TEST_F(CompactMingFaceTest, FilesNameTheInstalledFaceForTheCopy) {
  QFont ming;
  ming.setFamilies({compactMingFamily(), installedMingFamily()});
  QFont latin;
  latin.setFamilies({QStringLiteral("DejaVu Sans"), compactMingFamily(), installedMingFamily()});
  // The first family in the list decides, and only the copy's name is exchanged: a list led by
  // DejaVu Sans keeps that name.
  EXPECT_EQ(installedFamilyOf(ming), installedMingFamily());
  EXPECT_EQ(installedFamilyOf(QFont(compactMingFamily())), installedMingFamily());
  EXPECT_EQ(installedFamilyOf(latin), QStringLiteral("DejaVu Sans"));
}

}  // namespace
}  // namespace platform
