#pragma once
// Small pictures of one size, by index (the pictures of the action buttons).
#include "platform/core/colour.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

class ImageList {
 public:
  explicit ImageList(int width = 16, int height = 16) : width_(width), height_(height) {}

  // Adds the picture, drawn transparent wherever it has maskColour, and
  // answers its index. A picture of another size is scaled to the list's size.
  // Only a plain RGB colour masks; clNone, clDefault and system colours leave
  // the picture opaque.
  int32_t addMasked(const QImage& picture, TColor maskColour);

  int32_t count() const { return static_cast<int32_t>(images_.size()); }
  // A null image for an index out of range.
  QImage image(int32_t index) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  std::vector<QImage> images_;
};

}  // namespace platform
