#pragma once
// A picture frame: children sit FrameWidth inside the chosen sides, and the
// picture is stretched over the whole area.
#include <QImage>
#include <functional>

#include "controls/sides.h"
#include "platform/gui/control.h"

class TKxContainer : public platform::Control {
  Q_OBJECT
  Q_PROPERTY(TSides FrameSides READ frameSides WRITE setFrameSides)
  Q_PROPERTY(int FrameWidth READ frameWidth WRITE setFrameWidth)

 public:
  explicit TKxContainer(QWidget* parent = nullptr);

  TSides frameSides() const { return frameSides_; }
  void setFrameSides(TSides value);
  int frameWidth() const { return frameWidth_; }
  void setFrameWidth(int value);
  const QImage& picture() const { return picture_; }
  // Copied; the container repaints.
  void setPicture(const QImage& picture);

  platform::TRect alignClientRect() const override;

  // Runs after the container has painted, on the same canvas.
  std::function<void(platform::Canvas&)> OnPaint;

 protected:
  void paintTo(platform::Canvas& canvas) override;

 private:
  TSides frameSides_ = TSides::all();
  int frameWidth_ = 10;
  QImage picture_;
};
