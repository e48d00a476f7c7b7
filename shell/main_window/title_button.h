#pragma once
// A button of the main window's title bar, drawn from three pictures (up,
// hot, down) with its caption over them. Buttons with the same group index
// on one parent latch: a click holds one down and raises the others.
#include <QImage>
#include <functional>
#include <string>

#include "platform/gui/control.h"

namespace shell {

struct TTitleButtonPictures {
  QImage up, hot, down;
};

// The pictures "MenuBtn_Up.bmp", "MenuBtn_Hot.bmp" and "MenuBtn_Down.bmp" of
// the resource folder, each scaled to width by 20 pixels keeping 3-pixel
// corners. A missing or unreadable file gives an empty picture.
TTitleButtonPictures LoadTitleButtonPictures(const std::string& resourceFolder, int width);

class TTitleButton : public platform::Control {
  Q_OBJECT
 public:
  static constexpr int kHeight = 20;
  // $FF00FF in the pictures lets the title bar show through.
  static constexpr platform::TColor kTransparentColor = 0xFF00FF;

  explicit TTitleButton(QWidget* parent = nullptr);

  // The width its caption asks for: the text width plus 10, at least 20.
  int captionWidth() const;
  // Takes the pictures' size; without pictures it keeps captionWidth() by 20,
  // so the caption stays readable and clickable.
  void setPictures(const TTitleButtonPictures& pictures);

  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int value) { groupIndex_ = value; }
  bool down() const { return down_; }
  // Going down raises the other buttons of its group.
  void setDown(bool value);
  bool isHot() const { return hot_; }

  // A click holds a grouped button down, then runs OnClick.
  void click();
  std::function<void()> OnClick;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TTitleButtonPictures pictures_;
  int groupIndex_ = 0;
  bool down_ = false, hot_ = false, pressed_ = false;
};

}  // namespace shell
