#pragma once
// A dialog that has no owner of its own (the message boxes, the settings
// dialog) stands over the window that opened it: while the object lives, the
// next top-level window shown becomes transient for that window. The window
// system keeps it above, and it counts as that window's own.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

class NextWindowOver : public QObject {
 public:
  explicit NextWindowOver(QWidget& opener);
  ~NextWindowOver() override;
  NextWindowOver(const NextWindowOver&) = delete;
  NextWindowOver& operator=(const NextWindowOver&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> opener_;
};

}  // namespace platform
