/*
 * Stores each picture as ARGB32 at the list's size, fitted on the way in, so drawing needs no
 * scaling. The changed signal goes out after the vector is updated, so listeners already see the
 * new contents.
 */
#include "platform/gui/image_list.h"

namespace platform {
namespace {

// The disabled look: grey, and half-way to white so it reads as inactive.
QImage greyed(const QImage& image) {
  // The loop below reads pixels as QRgb, which needs this 32-bit format.
  QImage grey = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      // Black (0) becomes 127, 128 becomes 191 and white stays 255; alpha is kept.
      const int level = (qGray(line[x]) + 255) / 2;
      line[x] = qRgba(level, level, level, qAlpha(line[x]));
    }
  }
  return grey;
}

}  // namespace

ImageList::ImageList(int width, int height, QObject* parent) : QObject(parent), width_(width), height_(height) {}

QImage ImageList::fitted(const QImage& image) const {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  if (argb.width() == width_ && argb.height() == height_) return argb;
  return argb.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int ImageList::add(const QImage& image) {
  images_.push_back(fitted(image));
  emit changed();
  return count() - 1;
}

void ImageList::replace(int index, const QImage& image) {
  // An index outside the list changes nothing and sends no signal.
  if (index < 0 || index >= count()) return;
  images_[static_cast<std::size_t>(index)] = fitted(image);
  emit changed();
}

void ImageList::clear() {
  images_.clear();
  emit changed();
}

void ImageList::draw(Canvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= count()) return;
  const QImage& image = images_[static_cast<std::size_t>(index)];
  canvas.draw(x, y, enabled ? image : greyed(image));
}

}  // namespace platform
