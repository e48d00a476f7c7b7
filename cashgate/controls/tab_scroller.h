#pragma once
// The pair of arrow buttons that scroll a row of tabs: a position within a
// range, one step per click.
#include <QWidget>
#include <functional>

class QToolButton;

namespace cashgate {

class TabScroller : public QWidget {
  Q_OBJECT
 public:
  explicit TabScroller(QWidget* parent = nullptr);

  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setPosition(int position);
  int position() const { return position_; }
  // Steps back (-1) or on (1), as the arrows do.
  void step(int direction);

  // A click moved the position.
  std::function<void(int position)> OnClick;

 private:
  QToolButton* left_;
  QToolButton* right_;
  int minimum_ = 0, maximum_ = 0, position_ = 0;
};

}  // namespace cashgate
