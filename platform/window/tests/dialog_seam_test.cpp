/*
 * Checks what messageBox does on a seam that overrides the dialog calls but not messageBox itself:
 * the box flags must split into a dialog kind and a button mode, reach showMessage with the text,
 * and bring its answer back.
 */
#include "platform/window/dialog_seam.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A seam that shows only message dialogs: what a plain box becomes without
// a box of its own.
class DialogsOnly final : public DialogSeam {
 public:
  int32_t showMessage(DialogKind kind, const std::string& text, int32_t mode) override {
    shown = {kind, text, mode};
    // A fixed answer that even the MB_OK rows expect, which shows that the result is passed
    // through unchanged.
    return IDYES;
  }
  void showWait(const std::string&, int32_t) override {}
  void hideWait(bool) override {}
  void notify(const std::string&, const std::string&, std::function<void()>) override {}

  struct Shown {
    DialogKind kind;
    std::string text;
    int32_t mode;
  } shown{};
};

TEST(DialogSeam, PlainBoxBecomesTheDialogOfItsIconsKind) {
  const struct {
    int32_t flags;
    DialogKind kind;
    int32_t mode;
  } cases[] = {
      {MB_ICONINFORMATION, DialogKind::Info, MB_OK},
      {MB_ICONERROR, DialogKind::Error, MB_OK},
      {MB_ICONQUESTION | MB_YESNO, DialogKind::Question, MB_YESNO},
      {MB_ICONWARNING | MB_OKCANCEL, DialogKind::Warning, MB_OKCANCEL},
      {MB_OK, DialogKind::Info, MB_OK},
  };
  DialogsOnly seam;
  for (const auto& c : cases) {
    // For MB_ICONQUESTION | MB_YESNO the mode must arrive as MB_YESNO alone, without the icon
    // bits.
    EXPECT_EQ(seam.messageBox("密码错误", "系统提示", c.flags), IDYES);
    EXPECT_EQ(seam.shown.kind, c.kind) << c.flags;
    EXPECT_EQ(seam.shown.mode, c.mode) << c.flags;
    EXPECT_EQ(seam.shown.text, "密码错误");
  }
}

}  // namespace
}  // namespace platform
