#pragma once
// Key preview: a window sees every key pressed inside it before the control
// that has the focus does, and may take the key.
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

class KeyPreview : public QObject {
 public:
  // handler answers true when it took the key; the focused control then never sees it.
  KeyPreview(QWidget* window, std::function<bool(QKeyEvent&)> handler);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  std::function<bool(QKeyEvent&)> handler_;
};

}  // namespace platform
