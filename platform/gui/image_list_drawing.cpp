#include "platform/gui/image_list_drawing.h"

namespace platform {
namespace {

// The disabled look: grey, and half-way to white so it reads as inactive.
QImage greyed(const QImage& image) {
  QImage grey = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const int level = (qGray(line[x]) + 255) / 2;
      line[x] = qRgba(level, level, level, qAlpha(line[x]));
    }
  }
  return grey;
}

}  // namespace

void drawListImage(Canvas& canvas, const ImageList& list, int x, int y, int index, bool enabled) {
  const QImage image = list.image(index);
  if (image.isNull()) return;
  canvas.draw(x, y, enabled ? image : greyed(image));
}

}  // namespace platform
