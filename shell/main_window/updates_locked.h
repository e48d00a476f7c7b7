#pragma once
// A window that repaints nothing until the scope ends, on every way out, so
// a change of several steps shows at once.
#include <QWidget>

namespace shell {

class TUpdatesLocked {
 public:
  explicit TUpdatesLocked(QWidget& window) : window_(window) { window_.setUpdatesEnabled(false); }
  ~TUpdatesLocked() { window_.setUpdatesEnabled(true); }
  TUpdatesLocked(const TUpdatesLocked&) = delete;
  TUpdatesLocked& operator=(const TUpdatesLocked&) = delete;

 private:
  QWidget& window_;
};

}  // namespace shell
