#pragma once
// Small pictures of one size, by index (the pictures of the action buttons).
#include "platform/core/colour.h"
#include "platform/window/change_links.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class ImageList {
 public:
  explicit ImageList(int width = 16, int height = 16) : width_(width), height_(height) {}
  // Tells every free link, so controls showing the list drop it.
  ~ImageList() { freeLinks_.notify(); }
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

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
  int addChangeLink(std::function<void()> onChange) { return changeLinks_.add(std::move(onChange)); }
  void removeChangeLink(int id) { changeLinks_.remove(id); }
  // Called when the list is destroyed.
  int addFreeLink(std::function<void()> onFree) { return freeLinks_.add(std::move(onFree)); }
  void removeFreeLink(int id) { freeLinks_.remove(id); }

 private:
  int width_, height_;
  std::vector<QImage> images_;
  ChangeLinks changeLinks_, freeLinks_;
};

}  // namespace platform
