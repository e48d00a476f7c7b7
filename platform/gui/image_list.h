#pragma once
// A list of same-sized pictures drawn by index; a disabled draw is greyed.
// Users hear of every change through the changed signal.
#include <QImage>
#include <QObject>
#include <vector>

#include "platform/gui/canvas.h"

namespace platform {

class ImageList : public QObject {
  Q_OBJECT
 public:
  ImageList(int width, int height, QObject* parent = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  int count() const { return static_cast<int>(images_.size()); }
  // Scaled to the list's size when it differs; returns the new index.
  int add(const QImage& image);
  void replace(int index, const QImage& image);
  void clear();
  // An index outside the list draws nothing.
  void draw(Canvas& canvas, int x, int y, int index, bool enabled) const;

 signals:
  void changed();

 private:
  QImage fitted(const QImage& image) const;

  int width_, height_;
  std::vector<QImage> images_;
};

}  // namespace platform
