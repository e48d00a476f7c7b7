#pragma once
// A painting surface over a QImage that keeps the conventions the controls
// were written for: $00BBGGRR colours with the system-colour table, line end
// points and the right and bottom edges of rectangles excluded, text anchored
// at its top-left, nearest-neighbour stretching and no anti-aliasing.
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/gui/geometry.h"
#include "platform/gui/text_canvas.h"

namespace platform {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
  TColor color = clBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  TColor color = clWhite;
  BrushStyle style = BrushStyle::Solid;
};

// Flags of drawText, after the system's DrawText.
enum TextFlag : unsigned {
  dtLeft = 0x0,
  dtCenter = 0x1,
  dtRight = 0x2,
  dtVCenter = 0x4,
  dtWordBreak = 0x10,
  dtSingleLine = 0x20,
  dtExpandTabs = 0x40,
  dtCalcRect = 0x400,
  dtNoPrefix = 0x800,
};

// Which way a gradient runs from its start colour to its stop colour:
// - gdHorizontalEnd: horizontal bands, start in the top row, stop in the bottom row;
// - gdHorizontalCenter: start in the top and bottom rows, stop in the middle;
// - gdVerticalEnd, gdVerticalCenter: the same with vertical bands, from the left;
// - gdDiagonalDown: start at the top left corner, stop at the bottom right;
// - gdDiagonalUp: start at the bottom left corner, stop at the top right;
// - gdSquareBox: rings along the edges, start at the edges, stop in the middle.
enum TGradientDirection {
  gdHorizontalEnd,
  gdHorizontalCenter,
  gdVerticalEnd,
  gdVerticalCenter,
  gdDiagonalDown,
  gdDiagonalUp,
  gdSquareBox,
};

class Canvas : public TextCanvas {
 public:
  // Paints into image, which must outlive the canvas and not be null.
  explicit Canvas(QImage& image);
  // Paints a surface of size of which image holds only the part at origin:
  // drawing takes the surface's coordinates, and only that part is kept.
  Canvas(QImage& image, QPoint origin, QSize size);
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pen& pen() { return pen_; }
  Brush& brush() { return brush_; }
  CanvasFont& font() override { return font_; }
  QImage& image() { return image_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }

  void moveTo(int x, int y);
  // A line from the pen position to (x, y) without its end point.
  void lineTo(int x, int y);
  // Outline in the pen, inside filled with the brush; right and bottom exclusive.
  void rectangle(const TRect& rect);
  void fillRect(const TRect& rect);
  void fillRect(const TRect& rect, TColor color);
  // Filled with the brush, outlined with the pen unless the pen is clear.
  void polygon(const std::vector<TPoint>& points);
  TColor pixel(int x, int y) const;
  void setPixel(int x, int y, TColor color);

  int textWidth(const std::string& text) override;
  int textHeight(const std::string& text) override;
  void textOut(int x, int y, const std::string& text) override;
  // The font's text-metric height (ascent plus descent).
  int textMetricHeight();
  // One line or word-wrapped text in rect, by TextFlag. With dtCalcRect
  // nothing is painted and rect's right and bottom take the text's extent.
  void drawText(TRect& rect, const std::string& text, unsigned flags);

  void draw(int x, int y, const QImage& source);
  // source's piece copied into dest, stretched nearest-neighbour.
  void copyRect(const TRect& dest, const QImage& source, const TRect& sourceRect);
  void stretchDraw(const TRect& dest, const QImage& source);
  // Like copyRect, leaving the canvas unchanged where source has keyColor.
  void drawKeyed(const TRect& dest, const QImage& source, const TRect& sourceRect, TColor keyColor);
  // Every pixel between start and stop, mixed linearly per channel.
  void gradient(const TRect& rect, TGradientDirection direction, TColor start, TColor stop);
  // top in the first row, bottom in the last, one solid row per step.
  void verticalGradient(const TRect& rect, TColor top, TColor bottom) { gradient(rect, gdHorizontalEnd, top, bottom); }
  // Draws from now on only inside area, which starts out transparent; pixels
  // outside it are left as they were.
  void limitTo(const QRect& area);

 private:
  QFont qfont() const;
  void fillPixels(const QRect& area, TColor color);

  QImage& image_;
  QPainter painter_;
  Pen pen_;
  Brush brush_;
  CanvasFont font_;
  TPoint penPos_;
  QPoint origin_;  // where the image's first pixel lies on the surface
  QSize size_;
};

}  // namespace platform
