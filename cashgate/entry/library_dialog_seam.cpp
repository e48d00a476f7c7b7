/*
 * Shows messages as plain boxes: one given by kind is first turned into MB_ flags, then takes the
 * same path as one that brings its own.
 */
#include "cashgate/entry/library_dialog_seam.h"

#include "platform/gui/message_box.h"

namespace cashgate {

int32_t LibraryDialogSeam::showMessage(platform::DialogKind kind, const std::string& text, int32_t) {
  const int32_t icon = kind == platform::DialogKind::Error      ? platform::MB_ICONERROR
                       : kind == platform::DialogKind::Warning  ? platform::MB_ICONWARNING
                       : kind == platform::DialogKind::Question ? platform::MB_ICONQUESTION
                                                                : platform::MB_ICONINFORMATION;
  // A question becomes MB_ICONQUESTION with MB_YESNO; other kinds add 0, which leaves a single OK
  // button.
  return messageBox(text, "系统提示", icon | (kind == platform::DialogKind::Question ? platform::MB_YESNO : 0));
}

int32_t LibraryDialogSeam::messageBox(const std::string& text, const std::string& caption, int32_t flags) {
  return platform::ShowMessageBox(text, caption, flags);
}

}  // namespace cashgate
