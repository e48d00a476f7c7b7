/*
 * Composes a state image in layers: the nine-sliced background cell, an optional glow, the picture
 * cell and last the caption, each painted over what is already there. BuildPngBtnStateImage runs
 * that sequence from the PngBtnLook alone and keeps nothing between calls. The picture and caption
 * rectangles are worked out together, since the room for one depends on the other. The glow and
 * the disabled look are recoloured copies of the picture cell, made with a colour matrix.
 */
#include "controls/png_btn_images.h"

#include <QPainter>
#include <algorithm>

#include "platform/gui/canvas.h"
#include "platform/gui/system_colours.h"

using platform::TRect;

namespace {

// Rows are the source red, green, blue, alpha and a constant; columns the result.
using ColourMatrix = std::array<std::array<double, 5>, 5>;

// Multiplies each pixel, as a row of five values, by the matrix; the fifth result column is never
// needed. ARGB32 is not premultiplied, so translucent pixels are recoloured from their true
// colours. Sums are clamped before scaling because shadow() drives them far past 1.
QImage throughMatrix(const QImage& source, const ColourMatrix& m) {
  QImage out = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const double in[5] = {qRed(line[x]) / 255.0, qGreen(line[x]) / 255.0, qBlue(line[x]) / 255.0,
                            qAlpha(line[x]) / 255.0, 1.0};
      int channel[4];
      for (int c = 0; c < 4; ++c) {
        double sum = 0;
        for (int r = 0; r < 5; ++r) sum += in[r] * m[r][c];
        channel[c] = static_cast<int>(std::clamp(sum, 0.0, 1.0) * 255.0 + 0.5);
      }
      line[x] = qRgba(channel[0], channel[1], channel[2], channel[3]);
    }
  }
  return out;
}

// The weights add up to 1, so white stays white. Pure green gives 0.59 * 255 + 0.5, cut to 150, in
// all three channels; alpha passes through.
ColourMatrix greyScale() {
  ColourMatrix m{};
  for (int c = 0; c < 3; ++c) {
    m[0][c] = 0.3;
    m[1][c] = 0.59;
    m[2][c] = 0.11;
  }
  m[3][3] = 1;
  m[4][4] = 1;
  return m;
}

// The factors of 100 saturate: a source red of 3 or more gives full red and full green, the same
// green without red gives full green only, and blue is always 0. Alpha is scaled by the
// percentage, so 75 turns 255 into 191.
ColourMatrix shadow(int alphaPercent) {
  ColourMatrix m{};
  m[0][0] = 100;
  m[0][1] = 100;
  m[1][1] = 100;
  m[3][3] = alphaPercent / 100.0;
  m[4][4] = 1;
  return m;
}

void drawNineSlice(QImage& target, const QImage& background, int cell, int cells, int side) {
  const int cw = background.width() / std::max(1, cells), ch = background.height();
  // A state beyond the last cell falls back to the first one: in a 90 pixel strip of three cells,
  // hot starts at x 30 but disabled, state 3, starts at 0.
  const int x0 = (cell > cells - 1 ? 0 : cell) * cw;
  const int s = side, dw = target.width(), dh = target.height();
  const TRect pieces[9][2] = {
      {{x0, 0, x0 + s, s}, {0, 0, s, s}},
      {{x0 + cw - s, 0, x0 + cw, s}, {dw - s, 0, dw, s}},
      {{x0, ch - s, x0 + s, ch}, {0, dh - s, s, dh}},
      {{x0 + cw - s, ch - s, x0 + cw, ch}, {dw - s, dh - s, dw, dh}},
      {{x0 + s, s, x0 + cw - s, ch - s}, {s, s, dw - s, dh - s}},
      {{x0, s, x0 + s, ch - s}, {0, s, s, dh - s}},
      {{x0 + s, 0, x0 + cw - s, s}, {s, 0, dw - s, s}},
      {{x0 + cw - s, s, x0 + cw, ch - s}, {dw - s, s, dw, dh - s}},
      {{x0 + s, ch - s, x0 + cw - s, ch}, {s, dh - s, dw - s, dh}},
  };
  platform::Canvas canvas(target);
  for (const auto& [from, to] : pieces) canvas.copyRect(to, background, from);
}

struct Placement {
  QRectF picture, caption;
};

// Where the picture cell of pw × ph goes and where the caption is laid out.
// Right and bottom mirror left and top.
Placement place(const PngBtnLook& look, int pw, int ph, int w, int h) {
  const double m = look.margin, sp = look.spacing;
  const bool stretched = look.pictures.PictureStretch;
  switch (look.pictures.PictureLayout) {
    case pblPngLeft:
    case pblPngRight: {
      const bool right = look.pictures.PictureLayout == pblPngRight;
      double pw2 = pw, ph2 = ph, top = (h - ph) / 2.0;
      if (stretched) {
        ph2 = h - 2 * m;
        pw2 = std::min<double>(w - 2 * m, static_cast<int>(ph2 * pw / ph));
        top = m;
        ph2 -= 1;
      }
      // With w 100, margin 2, spacing 4 and a 16 pixel picture this leaves 74: the caption spans x
      // 23 to 97 beside a left picture and 3 to 77 beside a right one. Its rectangle starts at y 2
      // with the full height, so centred text sits 2 pixels below the middle.
      const double captionWidth = w - 2 * m - pw2 - sp - 2;
      return right ? Placement{{w - m - pw2, top, pw2, ph2}, {m + 1, 2, captionWidth, double(h)}}
                   : Placement{{m, top, pw2, ph2}, {m + pw2 + sp + 1, 2, captionWidth, double(h)}};
    }
    default: {
      const bool bottom = look.pictures.PictureLayout == pblPngBottom;
      double pw2 = pw, ph2 = ph, left = (w - pw) / 2.0, captionHeight = h - 2 * m - ph - sp - 2;
      double captionTop = m + ph + sp + 1;
      if (stretched) {
        pw2 = w - 2 * m;
        ph2 = std::min<double>(h - 2 * m, static_cast<int>(pw2 * ph / pw));
        left = m;
        // The caption's room is worked out before the margin comes off the picture height. With w
        // 40, h 60, margin 2, spacing 4 and a square cell, the picture is 36 high, the caption
        // gets 16 from y 41, and the picture then shrinks to 34.
        captionHeight = h - 2 * m - ph2 - sp;
        captionTop = m + ph2 + sp - 1;
        ph2 -= m;
      }
      return bottom ? Placement{{left, h - m - ph2, pw2, ph2}, {m, m, w - 2 * m - 1, captionHeight}}
                    : Placement{{left, m, pw2, ph2}, {m, captionTop, w - 2 * m - 1, captionHeight}};
    }
  }
}

void drawCaption(QPainter& painter, const PngBtnLook& look, const QRectF& rect, QColor colour, bool halo) {
  platform::CanvasFont captionFont = look.font;
  captionFont.style &= platform::fsBold;  // other styles are not drawn
  QFont font = captionFont.toQFont();
  font.setStyleStrategy(look.fontAnti ? QFont::PreferAntialias : QFont::NoAntialias);
  painter.setFont(font);
  painter.setRenderHint(QPainter::TextAntialiasing, look.fontAnti);
  int flags = Qt::AlignVCenter | Qt::TextSingleLine;
  switch (look.captionAlignment) {
    case platform::TAlignment::taLeftJustify:
      flags |= Qt::AlignLeft;
      break;
    case platform::TAlignment::taRightJustify:
      flags |= Qt::AlignRight;
      break;
    default:
      flags |= Qt::AlignHCenter;
  }
  const QString text = QString::fromStdString(look.caption);
  if (halo) {
    QColor haloColour = platform::toQColor(look.colors.FontSideColor);
    haloColour.setAlpha(std::clamp(look.colors.FontSideAlpha, 0, 255));
    painter.setPen(haloColour);
    // Eight copies, each one pixel away, surround the text; the caption itself must come after
    // them to stay readable.
    for (auto [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
      painter.drawText(rect.translated(dx, dy), flags, text);
  }
  painter.setPen(colour);
  painter.drawText(rect, flags, text);
}

}  // namespace

QImage BuildPngBtnStateImage(const PngBtnLook& look, PngBtnState state, int width, int height) {
  // A QImage without width or height is null and cannot be painted on, so the result is at least
  // one pixel each way.
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const bool hasBackground = !look.background.isNull() && look.background.width() > 0 && look.background.height() > 0;
  if (hasBackground)
    drawNineSlice(image, look.background, state, std::clamp(look.pictures.BackgroundNum, 1, 4),
                  look.pictures.BackgroundSideWidth);

  // Indexed by PngBtnState, so the order must follow that enum.
  const platform::TColor captionColours[] = {look.colors.NormalColor, look.colors.HotColor, look.colors.DownColor,
                                             look.colors.DisabledColor};
  const QColor captionColour = platform::toQColor(captionColours[state]);
  const bool hasPicture = !look.picture.isNull();
  const bool glowing = hasPicture && (state == pbsHot || state == pbsDown);
  QPainter painter(&image);
  if (!hasPicture) {
    drawCaption(painter, look, QRectF(0, 0, width, height), captionColour, false);
    return image;
  }
  const int cells = std::clamp(look.pictures.PictureNum, 1, 4);
  const int pw = look.picture.width() / cells, ph = look.picture.height();
  // A strip narrower than its cell count yields cells of width 0. Returning here keeps zero
  // divisors out of place(), and the image then holds the background without a caption.
  if (pw == 0 || ph == 0 || width == 0 || height == 0) return image;
  // Unlike the background, a missing state takes the last cell: with three 16 pixel cells,
  // disabled copies from x 32 and is greyed when drawn.
  const QImage cell = look.picture.copy(std::min<int>(state, cells - 1) * pw, 0, pw, ph);
  const Placement where = place(look, pw, ph, width, height);
  if (glowing && look.pictures.PictureSide) {
    const double p = look.pictures.PictureSideWidth;
    painter.drawImage(where.picture.adjusted(-p, -p, p, p), throughMatrix(cell, shadow(look.pictures.PictureSideAlpha)));
  }
  painter.drawImage(where.picture, state == pbsDisabled ? throughMatrix(cell, greyScale()) : cell);
  drawCaption(painter, look, where.caption, captionColour, glowing && look.colors.FontSide);
  return image;
}
