#pragma once
// The buttons of the message dialog for its kind and question mode: which
// show, where, with what caption and result, and which one Esc presses.
#include <cstdint>
#include <string>

#include "platform/window/dialog_seam.h"

namespace shell {

constexpr int32_t IfThenInt(bool flag, int32_t a, int32_t b) { return flag ? a : b; }

// The question with three buttons: yes, no and cancel.
constexpr int32_t kQuestionYesNoCancel = 3;

struct TDialogButton {
  bool visible = false;
  int left = 0;
  std::string caption;
  int modalResult = 0;
  bool cancel = false;  // Esc presses it
};

struct TDialogButtons {
  TDialogButton no, ok, cancel;
};

TDialogButtons DialogButtonLayout(platform::DialogKind kind, int32_t mode);

}  // namespace shell
