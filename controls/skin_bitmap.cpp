/*
 * Redraws a bitmap at a new size by copying nine source pieces onto nine target pieces, with the
 * corner size fixing the cuts in both. The file loader only adds reading the picture before the
 * same scaling.
 */
#include "controls/skin_bitmap.h"

#include <filesystem>

#include "platform/gui/canvas.h"
#include "platform/gui/image_file.h"

using platform::TRect;

// src and dst must be different images, because dst is replaced before the size and pixels of src
// are read.
void ScaleSkinBitmap(const QImage* src, QImage* dst, int width, int height, int corner) {
  if (!src || !dst || src->isNull()) return;
  *dst = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  dst->fill(Qt::black);
  // A width or height of 0 or less ends here, leaving dst a null image.
  if (dst->isNull()) return;
  const int c = corner, sw = src->width(), sh = src->height(), dw = width, dh = height;
  const TRect pieces[9][2] = {
      {{0, 0, c, c}, {0, 0, c, c}},
      {{0, sh - c, c, sh}, {0, dh - c, c, dh}},
      {{sw - c, 0, sw, c}, {dw - c, 0, dw, c}},
      {{sw - c, sh - c, sw, sh}, {dw - c, dh - c, dw, dh}},
      {{c, c, sw - c, sh - c}, {c, c, dw - c, dh - c}},
      {{0, c, c, sh - c}, {0, c, c, dh - c}},
      {{c, 0, sw - c, c}, {c, 0, dw - c, c}},
      {{sw - c, c, sw, sh - c}, {dw - c, c, dw, dh - c}},
      {{c, sh - c, sw - c, sh}, {c, dh - c, dw - c, dh}},
  };
  platform::Canvas canvas(*dst);
  for (const auto& [from, to] : pieces) canvas.copyRect(to, *src, from);
}

void LoadScaledSkinBitmap(const std::string& fileName, QImage* dst, int width, int height, int corner) {
  if (!std::filesystem::exists(fileName)) return;
  const QImage loaded = platform::loadImageFile(fileName);
  ScaleSkinBitmap(&loaded, dst, width, height, corner);
}
