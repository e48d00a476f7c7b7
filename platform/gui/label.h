#pragma once
// A plain text label: its caption in its font, aligned, on one line or
// word-wrapped, over its colour or over whatever lies behind it. An "&" is
// shown as it stands.
#include <functional>

#include "platform/gui/control.h"

namespace platform {

class Label : public Control {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  TAlignment alignment() const { return alignment_; }
  void setAlignment(TAlignment value);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  void paintTo(Canvas& canvas) override;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool wordWrap_ = false, transparent_ = false;
};

}  // namespace platform
