#include "platform/gui/font_substitutes.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "platform/gui/canvas.h"
#include "platform/gui/compact_ming_face.h"
#include "platform/gui/testing/widget_harness.h"

namespace platform {
namespace {

class FontSubstitutesTest : public ::testing::Test, testing::WithGuiApplication {};

// Each name the system uses resolves to an installed face of its kind: a
// missing package or a misspelt face would fall back to whatever is there.
TEST_F(FontSubstitutesTest, NamesResolveToInstalledFacesOfTheirKind) {
  struct Case { const char* name; FontStyles style; std::string face; };
  const std::string ming = compactMingFamily().toStdString();  // the installed Ming face's lean copy
  const Case cases[] = {
      {"宋体", 0, ming},
      {"宋体", fsItalic, ming},
      {"黑体", 0, "WenQuanYi Zen Hei Sharp"},
      {"黑体", fsItalic, ming},
      {"隶书", 0, "WenQuanYi Zen Hei"},
      {"Verdana", 0, "DejaVu Sans"},
      {"verdana", fsBold, "DejaVu Sans"},
      {"Tahoma", 0, "DejaVu Sans Condensed"},
      {"Arial", fsItalic, "Liberation Sans"},
      {"MS Sans Serif", 0, "Liberation Sans"},
      {"楷体_GB2312", 0, ming},  // not in the table, not installed: 宋体's face
  };
  for (const Case& c : cases) {
    const QFont font = CanvasFont{c.name, 9, clBlack, c.style}.toQFont();
    EXPECT_EQ(QFontInfo(font).family().toStdString(), c.face) << c.name << " style " << int(c.style);
  }
}

// The desktop linked its Latin faces to 宋体 for Chinese; left to itself Qt
// would take the Hei outlines, which break apart at 12 pixels without smoothing.
TEST_F(FontSubstitutesTest, ChineseInALatinFaceComesFromTheMingFace) {
  for (const char* name : {"Verdana", "Tahoma", "Arial"}) {
    QTextLayout layout(QStringLiteral("确认 OK"), CanvasFont{name, 9}.toQFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
    EXPECT_TRUE(faces.contains(compactMingFamily())) << name << ": " << faces.join(',').toStdString();
  }
}

// The key faces' small legends are 7-point Latin text: a "1" keeps its stem.
TEST_F(FontSubstitutesTest, SmallLatinTextKeepsItsStrokes) {
  for (const char* name : {"Verdana", "Tahoma", "Arial", "宋体"}) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      Canvas canvas(image);
      canvas.font() = {name, 7, clBlack, 0};
      canvas.brush().style = BrushStyle::Clear;
      canvas.textOut(5, 3, "1");
    }
    int stem = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0, run = 0; y < image.height(); ++y) {
        run = testing::pixelAt(image, x, y) == clBlack ? run + 1 : 0;
        stem = std::max(stem, run);
      }
    EXPECT_GE(stem, 5) << name;
  }
}

}  // namespace
}  // namespace platform
