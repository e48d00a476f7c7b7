/*
 * Fills in the two-button layout first, then rearranges it for the question with three buttons.
 */
#include "shell/dialogs/dialog_buttons.h"

#include "platform/gui/form.h"

namespace shell {

namespace {
constexpr int kOkLeftBesideCancel = 191, kOkLeftAlone = 286, kCancelLeft = 280;
}

TDialogButtons DialogButtonLayout(platform::DialogKind kind, int32_t mode) {
  TDialogButtons b;
  b.no = {false, 0, "", platform::mrNo, false};
  b.cancel = {kind == platform::DialogKind::Question, kCancelLeft, "取消 Esc", platform::mrCancel, true};
  // OK takes Esc whenever cancel is hidden, so one visible button always answers it.
  b.ok = {true, IfThenInt(b.cancel.visible, kOkLeftBesideCancel, kOkLeftAlone), "确认 (&X)", platform::mrOk,
          !b.cancel.visible};
  // The gap is 280 - 191 = 89: "no" takes 191 and "yes" moves to 102.
  if (kind == platform::DialogKind::Question && mode == kQuestionYesNoCancel) {
    const int gap = kCancelLeft - kOkLeftBesideCancel;
    b.no = {true, b.ok.left, "否", platform::mrNo, false};
    b.ok.left -= gap;
    b.ok.caption = "是";
    b.ok.modalResult = platform::mrYes;
    b.cancel.caption = "取消";
  }
  return b;
}

}  // namespace shell
