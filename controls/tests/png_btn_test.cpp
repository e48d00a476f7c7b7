/*
 * Tests the PNG button with background strips made in code, whose cells are 20 by 25 and stand
 * side by side in the order normal, hot, down. A test hands them over with setImages, then reads
 * the image built for one state with stateImage, or renders the button or its host. Colours are
 * chosen so that a pixel, or the set of colours present, tells which cell and caption colour were
 * used. The last tests send clicks and keys and follow the latched state and the click count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <set>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "controls/png_btn.h"
#include "platform/core/problem_report.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;

namespace {

// A strip of cells 20 × 25; each pixel tells its place: red x × 10, green y × 10, blue the cell.
QImage tellingStrip(int cells) {
  // Values fit a byte for up to four cells: red reaches 190, green 240, blue 3 * 80 = 240. The
  // first pixel of the third cell is pure blue 160.
  QImage strip(20 * cells, 25, QImage::Format_ARGB32);
  for (int cell = 0; cell < cells; ++cell)
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 20; ++x) strip.setPixel(cell * 20 + x, y, qRgb(x * 10, y * 10, cell * 80));
  return strip;
}

// Makes one cell per colour, so the list's length also decides how many states have a cell of
// their own.
QImage solidStrip(std::initializer_list<QRgb> colours) {
  QImage strip(20 * static_cast<int>(colours.size()), 25, QImage::Format_ARGB32);
  int cell = 0;
  for (QRgb colour : colours) {
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 20; ++x) strip.setPixel(cell * 20 + x, y, colour);
    ++cell;
  }
  return strip;
}

// Colours present in the image, as $00BBGGRR.
std::set<TColor> coloursIn(const QImage& image) {
  std::set<TColor> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(pixelAt(image, x, y));
  return colours;
}

void click(QWidget& widget) {
  const QPointF at(5, 5);
  // Qt's buttons argument holds what is still pressed after the event, so the release carries
  // none. Events go straight to the widget, wherever the real mouse is.
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

class PngBtnTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  PngBtnTest() {
    host.setColor(0x00FF00);
    host.setBevelOuter(platform::TBevelCut::bvNone);
    host.resize(200, 80);
  }
  // The host owns the button. It is not shown here, but appears with the host when that is shown
  // later.
  TKxPngBtn* button(int x = 10, int y = 10) {
    auto* b = new TKxPngBtn(&host);
    b->move(x, y);
    return b;
  }
  platform::CustomPanel host;
};

TEST_F(PngBtnTest, BackgroundCellIsNineSlicedWithFixedCorners) {
  TKxPngBtn* b = button();
  // The height equals the cell's, so only columns are stretched: 5 fixed on each side, and the
  // cell's columns 5 to 14 spread over the 55 between. Button column 60 therefore shows cell
  // column 15.
  b->resize(65, 25);
  TKxPngBtnPictures pictures;
  pictures.BackgroundSideWidth = 5;
  b->setPictures(pictures);
  b->setImages(QImage(), tellingStrip(3));
  const QImage image = b->stateImage(pbsNormal);
  const auto cellPixel = [](int x, int y) { return platform::rgb(x * 10, y * 10, 0); };
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(pixelAt(image, x, y), cellPixel(x, y)) << "top-left " << x << "," << y;
      EXPECT_EQ(pixelAt(image, 60 + x, y), cellPixel(15 + x, y)) << "top-right " << x << "," << y;
      EXPECT_EQ(pixelAt(image, 60 + x, 20 + y), cellPixel(15 + x, 20 + y)) << "bottom-right";
    }
  // The 10-pixel middle of the cell spans columns 5..59.
  EXPECT_EQ(pixelAt(image, 5, 12), cellPixel(5, 12));
  EXPECT_EQ(pixelAt(image, 59, 12), cellPixel(14, 12));
  EXPECT_EQ(pixelAt(b->stateImage(pbsDown), 0, 0), platform::rgb(0, 0, 160)) << "the down cell";
  EXPECT_EQ(pixelAt(b->stateImage(pbsDisabled), 0, 0), platform::rgb(0, 0, 0)) << "no fourth cell: cell 0";
}

TEST_F(PngBtnTest, DisabledShowsTheNormalCellWithTheDisabledCaption) {
  TKxPngBtn* b = button();
  // Without smoothing a glyph has a single colour, so the exact comparison of colour sets below
  // can hold.
  b->setFontAnti(false);
  b->setCaption("OK 确定");
  // White is the normal cell; green or blue in the result would betray the hot or down cell.
  b->setImages(QImage(), solidStrip({qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(0, 0, 255)}));
  b->setEnabled(false);
  EXPECT_EQ(b->visualState(), 3);
  const QImage image = b->renderImage();
  platform::testing::writeSnapshot(image, "png_btn_disabled");
  EXPECT_EQ(coloursIn(image), (std::set<TColor>{platform::clWhite, b->colors().DisabledColor}));
}

// A missing skin file is no image; a damaged one too, as the system's picture
// library answered, and it is logged instead of ending the program.
TEST_F(PngBtnTest, WithoutBackgroundTheParentShowsThrough) {
  QTemporaryDir dir;
  const std::string damaged = dir.filePath("Login_Btn.png").toStdString();
  {
    std::ofstream file(damaged, std::ios::binary);
    // A correct PNG signature followed by rubbish: the file looks like a PNG but cannot be
    // decoded.
    file << "\x89PNG\r\n\x1a\n not a picture after all";
  }
  const std::string missing = dir.filePath("none.png").toStdString();
  struct Case { const char* what; std::string picture, background; std::size_t problems; };
  // The same path serves as picture and background, so a damaged file is reported twice.
  const Case cases[] = {{"missing", missing, missing, 0}, {"damaged", damaged, damaged, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> problems;
    platform::setProblemReporter([&](const std::string& text) { problems.push_back(text); });
    TKxPngBtn* b = button();
    b->setCaption("登录");
    // Gives the button a white background first, so the green checked below proves that the failed
    // load removed it.
    b->setImages(QImage(), solidStrip({qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255)}));
    b->LoadImages(c.picture, c.background, "");
    // The reporter refers to this pass's problems vector, so it is taken away before the vector
    // goes out of scope.
    platform::setProblemReporter({});
    host.show();
    const QImage shot = platform::testing::render(host);
    host.hide();
    EXPECT_EQ(pixelAt(shot, 10, 10), 0x00FF00u);
    EXPECT_EQ(pixelAt(shot, 70, 30), 0x00FF00u);
    EXPECT_TRUE(coloursIn(shot.copy(10, 10, 75, 25)).size() > 1) << "the caption is drawn";
    ASSERT_EQ(problems.size(), c.problems);
    for (const std::string& problem : problems) EXPECT_NE(problem.find(damaged), std::string::npos) << problem;
    // Otherwise the next pass would place its button on top of this one.
    delete b;
  }
}

TEST_F(PngBtnTest, GlowOnlyAroundAPicture) {
  TKxPngBtn* b = button();
  b->setFontAnti(false);
  b->setCaption("Go");
  b->setImages(QImage(), solidStrip({qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255)}));
  const std::set<TColor> plainHot{platform::clWhite, b->colors().HotColor};
  EXPECT_EQ(coloursIn(b->stateImage(pbsHot)), plainHot) << "no halo without a picture";

  QImage picture(30, 10, QImage::Format_ARGB32);
  picture.fill(qRgb(0, 0, 200));
  // Drops the background as well, so a pixel outside the picture is transparent and its alpha
  // reveals the shadow. The cell covers rows 7 to 16; (0, 6) is just outside it but within the 3
  // pixels of growth.
  b->setImages(picture, QImage());
  // The picture cell sits at (2, 7); the shadow grows it by 3 on each side.
  EXPECT_EQ(qAlpha(b->stateImage(pbsNormal).pixel(0, 6)), 0);
  EXPECT_GT(qAlpha(b->stateImage(pbsHot).pixel(0, 6)), 0);
  // Taken inside the picture, which is blue: equal channels mean the disabled state removed its
  // colour.
  const QRgb grey = b->stateImage(pbsDisabled).pixel(5, 12);
  EXPECT_EQ(qRed(grey), qGreen(grey));
  EXPECT_EQ(qGreen(grey), qBlue(grey));
}

TEST_F(PngBtnTest, PictureStandsOnItsLayoutSide) {
  TKxPngBtn* b = button();
  QImage picture(10, 10, QImage::Format_ARGB32);
  picture.fill(qRgb(0, 0, 255));
  b->setImages(picture, QImage());
  struct Case {
    TKxPngBtnLayout layout;
    int x, y;
  };
  // Right and bottom mirror left and top.
  for (const Case c : {Case{pblPngLeft, 3, 12}, {pblPngRight, 71, 12}, {pblPngTop, 37, 3}, {pblPngBottom, 37, 21}}) {
    TKxPngBtnPictures pictures;
    pictures.PictureNum = 1;
    pictures.PictureLayout = c.layout;
    b->setPictures(pictures);
    const QImage image = b->stateImage(pbsNormal);
    EXPECT_EQ(pixelAt(image, c.x, c.y), platform::clBlue) << c.layout;
    EXPECT_EQ(qAlpha(image.pixel(74 - c.x, 24 - c.y)), 0) << c.layout << ": nothing on the other side";
  }
}

TEST_F(PngBtnTest, CaptionAndFontChangesRebuildTheImages) {
  TKxPngBtn* b = button();
  b->setFontAnti(false);
  b->setImages(QImage(), solidStrip({qRgb(255, 255, 255)}));
  // QImage compares by content, and this copy keeps its pixels when the button builds new ones, so
  // before and after can be compared.
  const QImage blank = b->stateImage(pbsNormal);
  b->setCaption("A");
  const QImage small = b->stateImage(pbsNormal);
  EXPECT_NE(small, blank);
  platform::CanvasFont big = b->textFont();
  big.size = 16;
  b->setTextFont(big);
  EXPECT_NE(b->stateImage(pbsNormal), small);
}

TEST_F(PngBtnTest, GroupButtonsLatchByClicks) {
  TKxPngBtn* first = button(10, 10);
  TKxPngBtn* second = button(100, 10);
  first->setGroupIndex(1);
  second->setGroupIndex(1);
  host.show();
  int clicks = 0;
  second->OnClick = [&] { ++clicks; };
  struct Step {
    const char* what;
    TKxPngBtn* pressed;
    bool firstDown, secondDown;
  };
  // The steps build on each other: each starts with the latches the previous one left.
  const Step steps[] = {
      {"the first latches", first, true, false},
      {"the second latches and raises the first", second, false, true},
      {"a down button stays down", second, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    click(*s.pressed);
    EXPECT_EQ(first->down(), s.firstDown);
    EXPECT_EQ(second->down(), s.secondDown);
  }
  EXPECT_EQ(second->visualState(), 4);
  first->setAllowAllUp(true);
  EXPECT_TRUE(second->allowAllUp()) << "spread to the group";
  // With all-up allowed, clicking the latched button releases it. This is also the third click on
  // second, after the two in the steps.
  click(*second);
  EXPECT_FALSE(second->down());
  EXPECT_EQ(clicks, 3);
  host.hide();
}

TEST_F(PngBtnTest, DownNeedsAGroupAndClicksNeedEnabled) {
  TKxPngBtn* b = button();
  // No group index is set, so there is nothing to latch in and the button stays up.
  b->setDown(true);
  EXPECT_FALSE(b->down());
  int clicks = 0;
  b->OnClick = [&] { ++clicks; };
  b->setDefault(true);
  EXPECT_TRUE(b->dialogKey(Qt::Key_Return));
  EXPECT_FALSE(b->dialogKey(Qt::Key_Escape));
  b->setEnabled(false);
  b->click();
  // The one click came from Return on the default button; click() on the disabled button added
  // none.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
