#pragma once
// Resizing a borderless window by its frame: with the pointer within the band
// of an edge or corner the frame shows the sizing cursor, and a press there
// starts the resize from that edge. The module forms and the main window
// use it on their outer frames.
#include <QObject>
#include <functional>

#include "platform/gui/window_drag.h"

namespace shell {

class TEdgeResizer : public QObject {
 public:
  enum class TState {
    Off,     // the default cursor, no resizing
    Paused,  // the cursor stays as it is, no resizing
    On,
  };

  // Watches frame (which must track the mouse); state is asked at each move.
  TEdgeResizer(QWidget& frame, std::function<TState()> state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Move(QPoint at, QPoint global);

  QWidget& frame_;
  std::function<TState()> state_;
  bool mouseDown_ = false;
  platform::WindowDrag drag_;
};

}  // namespace shell
