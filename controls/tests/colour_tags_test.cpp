/*
 * Runs marked-up text through two renderers, DrawColorTagText and DrawColorTagTextEx, and compares
 * what they draw with tables of expected pieces. A recording canvas with fixed metrics stands in
 * for a real one, so positions, wrapping, colours and styles can be worked out by hand. It also
 * counts the bytes it is asked to measure, which bounds the work done on long text. Further tests
 * cover stripping the tags, measuring the extent, the state in which the font is left, and real
 * pixels on an image.
 */
#include "controls/colour_tags.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/gbk.h"
#include "platform/gui/canvas.h"
#include "platform/gui/testing/widget_harness.h"

using platform::CanvasFont;
using platform::TColor;

namespace {

// Fixed metrics: 6 pixels per GBK byte, lines 10 high.
class RecordingCanvas final : public platform::TextCanvas {
 public:
  struct Piece {
    int x, y;
    std::string text;
    TColor color;
    platform::FontStyles style;
  };
  CanvasFont& font() override { return font_; }
  // Adds up the length of every string it is asked to measure. The long text test uses the sum as
  // its measure of work, which does not depend on the machine's speed.
  int textWidth(const std::string& text) override {
    measuredBytes += text.size();
    // A Chinese character takes two GBK bytes and so 12 pixels, whatever its length in the string.
    return 6 * static_cast<int>(platform::gbkWidth(text));
  }
  int textHeight(const std::string&) override { return 10; }
  // Copies the font's colour and style at the moment of drawing, since the renderer changes the
  // same font object between pieces.
  void textOut(int x, int y, const std::string& text) override {
    pieces.push_back({x, y, text, font_.color, font_.style});
  }
  std::vector<Piece> pieces;
  std::size_t measuredBytes = 0;

 private:
  CanvasFont font_{"宋体", 9, 0x111111, 0};
};

using Pieces = std::vector<RecordingCanvas::Piece>;

bool samePieces(const Pieces& got, const Pieces& want) {
  if (got.size() != want.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const auto &a = got[i], &b = want[i];
    if (a.x != b.x || a.y != b.y || a.text != b.text || a.color != b.color || a.style != b.style) return false;
  }
  return true;
}

// Builds the text for a failed comparison. Colours are printed in decimal despite the $, so red
// appears as $255.
std::string describe(const Pieces& pieces) {
  std::string out;
  for (const auto& p : pieces)
    out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + " \"" + p.text + "\" $" +
           std::to_string(p.color) + " s" + std::to_string(p.style) + ") ";
  return out;
}

// A TColor keeps red in its low byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr TColor kCaller = 0x111111, kRed = 0x0000FF, kBlue = 0xFF0000;
constexpr platform::FontStyles kNone = 0;

struct MarkupCase {
  const char* name;
  std::string text;
  // Right edge of the rectangle, which starts at 0. At 6 pixels a byte, 24 holds four letters and
  // 15 holds two with 3 pixels left over.
  int right;
  Pieces drawn;    // by DrawColorTagText
  Pieces counted;  // by DrawColorTagTextEx
  int lines;       // Lines after Ex, starting from 1
};

TEST(ColorTagText, PaintsAndCountsByTheMarkupRules) {
  // In the first case <BLUE> saves red, and both closing tags return to it. With nothing saved,
  // </C> gives 0x9C5500. Ex ignores hex colours and so saves none, which is why its </C> ends
  // there while the painter returns to the caller's colour. A wrapped line moves down 10 pixels, a
  // <BR> 14.
  const MarkupCase cases[] = {
      {"one saved colour, not a stack", "<RED>a<BLUE>b</C>c</C>d", 200,
       {{0, 0, "a", kRed, kNone}, {6, 0, "b", kBlue, kNone}, {12, 0, "c", kRed, kNone}, {18, 0, "d", kRed, kNone}},
       {{0, 0, "a", kRed, kNone}, {6, 0, "b", kBlue, kNone}, {12, 0, "c", kRed, kNone}, {18, 0, "d", kRed, kNone}},
       1},
      {"close before any colour", "</C>x", 200, {{0, 0, "x", 0x9C5500, kNone}}, {{0, 0, "x", 0x9C5500, kNone}}, 1},
      {"style tags replace the set", "<B><I>x</F>y<red>z", 200,
       {{0, 0, "x", kCaller, platform::fsItalic}, {6, 0, "y", kCaller, kNone}, {12, 0, "z", kRed, kNone}},
       {{0, 0, "x", kCaller, platform::fsItalic}, {6, 0, "y", kCaller, kNone}, {12, 0, "z", kRed, kNone}}, 1},
      {"hex colour only in the painter", "<$000000FF>a</C>b<$FF>c", 200,
       {{0, 0, "a", kRed, kNone}, {6, 0, "b", kCaller, kNone}, {12, 0, "c", kCaller, kNone}},
       {{0, 0, "a", kCaller, kNone}, {6, 0, "b", 0x9C5500, kNone}, {12, 0, "c", 0x9C5500, kNone}}, 1},
      {"unterminated tag at the end", "a < b", 200, {{0, 0, "a ", kCaller, kNone}, {12, 0, "< b", kCaller, kNone}},
       {{0, 0, "a ", kCaller, kNone}}, 1},
      {"unknown tag is dropped", "a < b > c", 200, {{0, 0, "a ", kCaller, kNone}, {12, 0, " c", kCaller, kNone}},
       {{0, 0, "a ", kCaller, kNone}, {12, 0, " c", kCaller, kNone}}, 1},
      {"open tag thrown away by the next", "x<abc<BR>y", 200,
       {{0, 0, "x", kCaller, kNone}, {0, 14, "y", kCaller, kNone}},
       {{0, 0, "x", kCaller, kNone}, {0, 14, "y", kCaller, kNone}}, 2},
      {"a run wrapping twice", "aaaaaaaaa", 24,
       {{0, 0, "aaaa", kCaller, kNone}, {0, 10, "aaaa", kCaller, kNone}, {0, 20, "a", kCaller, kNone}},
       {{0, 0, "aaaa", kCaller, kNone}, {0, 10, "aaaa", kCaller, kNone}, {0, 20, "a", kCaller, kNone}}, 3},
      {"a cut never splits a Chinese character", "中文", 12,
       {{0, 0, "中", kCaller, kNone}, {0, 10, "文", kCaller, kNone}},
       {{0, 0, "中", kCaller, kNone}, {0, 10, "文", kCaller, kNone}}, 2},
      {"room ending on a lead byte", "a中文", 12,
       {{0, 0, "a", kCaller, kNone}, {0, 10, "中", kCaller, kNone}, {0, 20, "文", kCaller, kNone}},
       {{0, 0, "a", kCaller, kNone}, {0, 10, "中", kCaller, kNone}, {0, 20, "文", kCaller, kNone}}, 3},
      {"rest of line too narrow moves on first", "ab<B>cd", 15,
       {{0, 0, "ab", kCaller, kNone}, {0, 10, "cd", kCaller, platform::fsBold}},
       {{0, 0, "ab", kCaller, kNone}, {0, 10, "cd", kCaller, platform::fsBold}}, 2},
      {"rectangle narrower than one byte still ends", "a中", 3,
       {{0, 0, "a", kCaller, kNone}, {0, 10, "中", kCaller, kNone}},
       {{0, 0, "a", kCaller, kNone}, {0, 10, "中", kCaller, kNone}}, 3},
  };
  for (const MarkupCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas painter;
    // The bottom of 5 is less than one line, yet pieces are expected at y = 20: the rectangle's
    // width governs wrapping, and its height cuts nothing off.
    DrawColorTagText(painter, c.text, {0, 0, c.right, 5});
    EXPECT_TRUE(samePieces(painter.pieces, c.drawn)) << describe(painter.pieces);

    RecordingCanvas counter;
    int lines = 1;
    DrawColorTagTextEx(counter, c.text, {0, 0, c.right, 5}, lines);
    EXPECT_TRUE(samePieces(counter.pieces, c.counted)) << describe(counter.pieces);
    EXPECT_EQ(lines, c.lines);
  }
}

// Server and exception texts of any length reach dialogs through the
// renderers; the work they do must grow with the text, not with its square.
TEST(ColorTagText, LongTextInANarrowRectangleCostsWorkInProportionToItsLength) {
  std::string text;
  while (text.size() < 64 * 1024) text += "服务器返回错误 code=12345;";
  for (bool counting : {false, true}) {
    SCOPED_TRACE(counting ? "DrawColorTagTextEx" : "DrawColorTagText");
    RecordingCanvas canvas;
    int lines = 1;
    if (counting) {
      DrawColorTagTextEx(canvas, text, {0, 0, 60, 10}, lines);
    } else {
      DrawColorTagText(canvas, text, {0, 0, 60, 10});
    }
    // A 60 pixel line holds ten bytes, so this text takes thousands of lines. Measuring the whole
    // rest again for each line would go far beyond eight times the length.
    EXPECT_LE(canvas.measuredBytes, 8 * text.size());
    std::string painted;
    // The text has no tags, so the joined pieces must give it back unchanged, and each line
    // consists of one piece.
    for (const auto& piece : canvas.pieces) painted += piece.text;
    EXPECT_EQ(painted, text) << "nothing lost or repeated";
    if (counting) {
      EXPECT_EQ(lines, static_cast<int>(canvas.pieces.size()));
    }
  }
}

TEST(ColorTagText, BoldCallerFontLosesBoldAtClearStyle) {
  RecordingCanvas canvas;
  canvas.font().style = platform::fsBold;
  // </F> clears the style instead of going back to the caller's bold, so "y" is drawn plain. The
  // font keeps that style afterwards, and a caller that needs its own must set it again.
  DrawColorTagText(canvas, "<B>x</F>y", {0, 0, 100, 10});
  ASSERT_EQ(canvas.pieces.size(), 2u);
  EXPECT_EQ(canvas.pieces[1].style, kNone);
  EXPECT_EQ(canvas.font().style, kNone) << "the font is left as the last tag set it";
}

TEST(ColorTagText, StripKeepsTextAndBreaks) {
  struct Case { std::string markup, plain; };
  // A <BR> in any case becomes a CR LF pair and colour tags vanish. An unterminated "<" stays as
  // text, while an open tag cut short by another one is dropped.
  const Case cases[] = {
      {"A<br>B<RED>C</C>", "A\r\nBC"},
      {"a < b", "a < b"},
      {"确认<RED>退出系统</C>吗?", "确认退出系统吗?"},
      {"x<abc<Br>y", "x\r\ny"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripColorTags(c.markup), c.plain) << c.markup;
}

TEST(ColorTagText, MeasureFollowsTheRendererAndKeepsTheFont) {
  RecordingCanvas canvas;
  const platform::TPoint extent = MeasureColorTagText(canvas, "ab<BR>c<BR><RED>d", {0, 0, 100, 10});
  // The widest line is "ab", 2 × 6 = 12 pixels; the extent does not add the lines together.
  EXPECT_EQ(extent.x, 12);
  EXPECT_EQ(extent.y, 38) << "two breaks at 14 pixels each, then a 10 pixel line";
  // Unlike drawing, measuring puts the font back, although the text ends with red still set.
  EXPECT_EQ(canvas.font().color, kCaller);
  EXPECT_TRUE(canvas.pieces.empty());
}

TEST(ColorTagText, RedPixelsOnlyOverTheColouredRun) {
  platform::testing::ensureGuiApplication();
  QImage image(240, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::Canvas canvas(image);
  canvas.font().color = platform::clBlack;
  // A clear brush leaves the background unpainted, so the glyphs are the sole source of coloured
  // pixels.
  canvas.brush().style = platform::BrushStyle::Clear;
  // Measured with the same font before drawing. The red run must cover the columns from start up
  // to, but not including, end.
  const int start = canvas.textWidth("确认");
  const int end = start + canvas.textWidth("退出系统");
  DrawColorTagText(canvas, "确认<RED>退出系统</C>吗?", {0, 0, 240, 24});
  int red = 0, blackInside = 0, blackOutside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const TColor c = platform::testing::pixelAt(image, x, y);
      const bool inside = x >= start && x < end;
      // Exact matches alone are counted, so smoothed edge pixels of mixed colour fall into neither
      // group.
      if (c == kRed) {
        EXPECT_TRUE(inside) << "red at " << x;
        ++red;
      } else if (c == platform::clBlack) {
        (inside ? blackInside : blackOutside)++;
      }
    }
  // The lower limits make sure that both runs were really drawn; a blank image would satisfy the
  // other checks.
  EXPECT_GT(red, 20);
  EXPECT_EQ(blackInside, 0);
  EXPECT_GT(blackOutside, 20);
  platform::testing::writeSnapshot(image, "colour_tags");
}

}  // namespace
