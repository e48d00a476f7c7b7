/*
 * Puts a button on a query frame's tool bar, which is its parent, and passes each click through
 * RunUserOperation, so callers supply the bare action.
 */
#include "plugins/financing/windows/apply_button.h"

#include "plugins/financing/core/silent_abort.h"

namespace loanwell {

TKxBitBtn* AddApplyButton(TFrameQueryBase& frame, const char* caption, int x, std::function<void()> onClick) {
  auto* button = new TKxBitBtn(frame.KxContainerTool);
  button->setObjectName(QStringLiteral("btnApply"));
  button->setCaption(caption);
  button->setGeometry(x, 2, 76, 22);
  button->OnClick = [onClick = std::move(onClick)] { RunUserOperation(onClick); };
  return button;
}

}  // namespace loanwell
