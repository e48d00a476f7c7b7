#pragma once
// The plain label under the class name by which the caption walk knows the
// labels whose captions WordData.ini may give.
#include "platform/gui/label.h"

namespace loanwell {

class TRzLabel : public platform::Label {
  Q_OBJECT
 public:
  using platform::Label::Label;
};

}  // namespace loanwell
