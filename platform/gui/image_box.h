#pragma once
// A picture on a form: drawn at its top-left, centred, or stretched over the
// control. Where the picture is transparent the parent shows through.
#include <QImage>

#include "platform/gui/control.h"

namespace platform {

class ImageBox : public Control {
  Q_OBJECT
 public:
  explicit ImageBox(QWidget* parent = nullptr);

  const QImage& picture() const { return picture_; }
  // Copied; a null image clears the picture.
  void setPicture(const QImage& picture);
  bool stretch() const { return stretch_; }
  void setStretch(bool on);
  bool center() const { return center_; }
  void setCenter(bool on);

 protected:
  void paintTo(Canvas& canvas) override;

 private:
  QImage picture_;
  bool stretch_ = false, center_ = false;
};

}  // namespace platform
