#pragma once
// A small window without a title bar, on top of the others, that shows the
// steps of a task: a text of one or more lines and, once the task reports
// its progress, a bar of 30 segments. The dictionary loading shows its steps
// in it.
#include <QWidget>
#include <string>
#include <vector>

#include "platform/gui/window_drag.h"

namespace cashgate {

class SegmentedBar;

// The status window's window: 90 % opaque, framed in orange, dragged by any
// point of its body, its text drawn line by line.
class TMessageDialogForm : public QWidget {
  Q_OBJECT
 public:
  TMessageDialogForm();

  // One font height per line, from top.
  void setText(std::vector<std::string> lines, int top, int lineHeight);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  platform::WindowDrag drag_;
  std::vector<std::string> lines_;
  int top_ = 0;
  int lineHeight_ = 0;
};

class TMessageStatus {
 public:
  TMessageStatus();
  ~TMessageStatus();
  TMessageStatus(const TMessageStatus&) = delete;
  TMessageStatus& operator=(const TMessageStatus&) = delete;

  // A step with a total reached (position at or past it) closes the window
  // when autoClose is on; any other step shows the window with the text, and
  // the bar at position / total once both are above 0.
  void ShowStatus(const std::string& text, int position, int total, bool autoClose);

  TMessageDialogForm& Window() { return window_; }
  // The text as its lines, and whether the bar shows.
  const std::vector<std::string>& Lines() const { return lines_; }
  bool BarVisible() const;
  int BarPercent() const;

 private:
  void layOut();

  TMessageDialogForm window_;
  SegmentedBar* bar_;
  std::vector<std::string> lines_{""};
};

}  // namespace cashgate
