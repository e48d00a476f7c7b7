#pragma once
// A caption panel that moves the window it sits on when dragged. Its Tag is
// 99, so the skin pass leaves it and its children alone.
#include "platform/gui/custom_panel.h"
#include "platform/gui/window_drag.h"

class TKxMovePanel : public platform::CustomPanel {
  Q_OBJECT
 public:
  explicit TKxMovePanel(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  platform::WindowDrag drag_;
};
