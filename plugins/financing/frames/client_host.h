#pragma once
// A control that keeps the widgets put on it (a grid, a splitter: widgets
// that are no controls, so aligning leaves them alone) over its whole area.
#include "platform/gui/control.h"

namespace loanwell {

class TClientHost : public platform::Control {
  Q_OBJECT
 public:
  // Client-aligned in its parent.
  explicit TClientHost(QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void fill();
};

}  // namespace loanwell
