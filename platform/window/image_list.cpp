/*
 * Brings added pictures to one size and to 32-bit ARGB, clears their mask colour and hands them
 * out by index.
 */
#include "platform/window/image_list.h"

namespace platform {

int32_t ImageList::addMasked(const QImage& picture, TColor maskColour) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  // Scaling by default picks existing pixels without blending, so the exact colour match below
  // still works.
  if (image.size() != QSize(width_, height_)) image = image.scaled(width_, height_);
  if ((maskColour & 0xFF000000u) == 0) {
    const QRgb mask = qRgb(redOf(maskColour), greenOf(maskColour), blueOf(maskColour));
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if ((line[x] & 0x00FFFFFFu) == (mask & 0x00FFFFFFu)) line[x] = 0;
      }
    }
  }
  images_.push_back(std::move(image));
  // Only after the append, so links already find the new picture.
  changeLinks_.notify();
  return count() - 1;
}

QImage ImageList::image(int32_t index) const {
  return index >= 0 && index < count() ? images_[static_cast<size_t>(index)] : QImage();
}

}  // namespace platform
