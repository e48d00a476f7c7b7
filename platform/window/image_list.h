#pragma once
// Small pictures of one size, by index (the pictures of the action buttons).
#include "platform/core/colour.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <map>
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

  // Called after every added picture, so controls showing the list repaint.
  // A link stays until removed by the id it was given.
  int addChangeLink(std::function<void()> onChange);
  void removeChangeLink(int id);

 private:
  int width_, height_;
  std::vector<QImage> images_;
  std::map<int, std::function<void()>> changeLinks_;
  int nextLinkId_ = 0;
};

}  // namespace platform
