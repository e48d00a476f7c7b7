// Which messages the five entry points show, and what each dialog answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <functional>
#include <string>
#include <vector>

#include "controls/bit_btn.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/dialog_entry.h"
#include "shell/dialogs/message_dialog.h"

namespace shell {
namespace {

using platform::DialogKind;

// Calls the entry point that belongs to the kind, so one table can drive all five. A question is
// asked with mode 0, which gives it ok and cancel.
int32_t show(DialogKind kind, const std::string& text) {
  switch (kind) {
    case DialogKind::Info: return ShowInfoDialog(text);
    case DialogKind::Success: return ShowSuccessDialog(text);
    case DialogKind::Error: return ShowErrorDialog(text);
    case DialogKind::Warning: return ShowWarningDialog(text);
    case DialogKind::Question: return ShowQuestionDialog(text, 0);
  }
  // Reached only for a kind without a case above; -1 is neither 0 nor mrOk, so the result check
  // would fail.
  return -1;
}

// One call of an entry point. With overAnOpenDialog the call is made while a warning dialog is
// already running; shown says whether the message opens a dialog of its own, and with it whether
// the result is mrOk or 0.
struct EntryCase {
  const char* name;
  DialogKind kind;
  const char* text;
  bool overAnOpenDialog;
  bool shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's bytes.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class DialogEntryRule : public ::testing::TestWithParam<EntryCase>, platform::testing::WithGuiApplication {};

// The runner's callback takes the place of the modal loop: it is called once for each dialog that
// opens, notes its kind and message, and its return value becomes the dialog's answer. A dropped
// message never reaches it, so the list of shown dialogs tells the two outcomes apart.
TEST_P(DialogEntryRule, ShowsOrDropsTheMessageAndRestoresTheCurrentDialog) {
  const EntryCase& c = GetParam();
  std::vector<std::pair<DialogKind, std::string>> shown;
  Tfrm_Dialog* outer = nullptr;
  Tfrm_Dialog* currentAfterInner = nullptr;
  int32_t result = -1;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& dialog = static_cast<Tfrm_Dialog&>(form);
    shown.emplace_back(dialog.kind(), dialog.message());
    EXPECT_EQ(CurrentDialog(), &dialog);
    EXPECT_TRUE(dialog.isVisible());
    // The inner dialog runs this same callback again. The check of outer lets only the first
    // dialog open another; without it a nesting case would recurse without end.
    if (c.overAnOpenDialog && !outer) {
      outer = &dialog;
      result = show(c.kind, c.text);
      // Read after the inner call has returned, so it tells whether the outer dialog became the
      // current one again.
      currentAfterInner = CurrentDialog();
    }
    return platform::mrOk;
  });

  // Here the warning is only the dialog underneath; the call under test is made from within its
  // run.
  if (c.overAnOpenDialog) {
    EXPECT_EQ(ShowWarningDialog("下面的对话框"), platform::mrOk);
    EXPECT_EQ(currentAfterInner, outer);
  } else {
    result = show(c.kind, c.text);
  }

  // A dropped message answers 0, which is no button's result. The starting value -1 would remain
  // if the entry point had not been called at all.
  EXPECT_EQ(result, c.shown ? platform::mrOk : 0);
  // The outer dialog is noted before it opens the inner one, so it comes first.
  // ErrorOverADialogNests expects the warning and then the error; InfoOverADialogIsDropped expects
  // the warning alone.
  std::vector<std::pair<DialogKind, std::string>> expected;
  if (c.overAnOpenDialog) expected.emplace_back(DialogKind::Warning, "下面的对话框");
  if (c.shown) expected.emplace_back(c.kind, c.text);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(CurrentDialog(), nullptr);
}

// The table holds two rules. Text of nothing but blanks, tabs or line ends is dropped for every
// kind; over an open dialog information and success are dropped too, while errors, warnings and
// questions nest.
INSTANTIATE_TEST_SUITE_P(
    Entries, DialogEntryRule,
    ::testing::Values(EntryCase{"EmptyInfo", DialogKind::Info, "", false, false},
                      EntryCase{"BlankSuccess", DialogKind::Success, " \t\r\n", false, false},
                      EntryCase{"BlankError", DialogKind::Error, "   ", false, false},
                      EntryCase{"BlankWarning", DialogKind::Warning, "\t", false, false},
                      EntryCase{"BlankQuestion", DialogKind::Question, "  ", false, false},
                      EntryCase{"InfoAlone", DialogKind::Info, "提示", false, true},
                      EntryCase{"InfoOverADialogIsDropped", DialogKind::Info, "提示", true, false},
                      EntryCase{"SuccessOverADialogIsDropped", DialogKind::Success, "成功", true, false},
                      EntryCase{"ErrorOverADialogNests", DialogKind::Error, "错误", true, true},
                      EntryCase{"WarningOverADialogNests", DialogKind::Warning, "密码不正确", true, true},
                      EntryCase{"QuestionOverADialogNests", DialogKind::Question, "确认吗?", true, true},
                      EntryCase{"BlankOverADialog", DialogKind::Warning, " ", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The current dialog must be reset on the way out by an exception as well, or later calls would
// take a dialog that is gone for an open one.
TEST(DialogEntryRuleTest, AnErrorInsideTheRunStillClearsTheCurrentDialog) {
  platform::testing::ensureGuiApplication();
  // The return type is spelled out because a body that only throws would be deduced as void.
  platform::ScopedModalRunner runner([](platform::Form&) -> int { throw std::runtime_error("loop failed"); });
  EXPECT_THROW(ShowErrorDialog("错误"), std::runtime_error);
  EXPECT_EQ(CurrentDialog(), nullptr);
}

struct LayoutCase {
  DialogKind kind;
  int32_t mode;
  TDialogButtons expected;
};

TEST(DialogButtonLayoutTest, ButtonsForEveryKindAndMode) {
  // For a hidden button only the visible flag is compared, so its other values here have no effect
  // on the test.
  const TDialogButton hiddenNo{false, 0, "", platform::mrNo, false};
  const TDialogButton hiddenCancel{false, 280, "取消 Esc", platform::mrCancel, true};
  // A lone ok button also carries the cancel flag, so Escape answers mrOk when there is nothing
  // else to choose.
  const TDialogButton okAlone{true, 286, "确认 (&X)", platform::mrOk, true};
  const TDialogButtons oneButton{hiddenNo, okAlone, hiddenCancel};
  // With two buttons ok moves left from 286 to 191 to make room, and the cancel flag passes to the
  // cancel button.
  const TDialogButtons okCancel{hiddenNo, {true, 191, "确认 (&X)", platform::mrOk, false},
                                {true, 280, "取消 Esc", platform::mrCancel, true}};
  // The members stand in the order no, ok, cancel, not from left to right: on screen yes is at
  // 102, no at 191 and cancel at 280. The ok button serves as yes, with its own caption and
  // result.
  const TDialogButtons yesNoCancel{{true, 191, "否", platform::mrNo, false},
                                   {true, 102, "是", platform::mrYes, false},
                                   {true, 280, "取消", platform::mrCancel, true}};
  const LayoutCase cases[] = {
      {DialogKind::Info, 0, oneButton},        {DialogKind::Success, 0, oneButton},
      {DialogKind::Error, 0, oneButton},       {DialogKind::Warning, 0, oneButton},
      {DialogKind::Warning, 3, oneButton},     // the three buttons are for questions only
      {DialogKind::Question, 0, okCancel},     {DialogKind::Question, 1, okCancel},
      {DialogKind::Question, 3, yesNoCancel},
  };
  for (const LayoutCase& c : cases) {
    const TDialogButtons b = DialogButtonLayout(c.kind, c.mode);
    for (auto [got, want, which] : {std::tuple{b.no, c.expected.no, "no"}, std::tuple{b.ok, c.expected.ok, "ok"},
                                    std::tuple{b.cancel, c.expected.cancel, "cancel"}}) {
      SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " mode " << c.mode << " " << which);
      EXPECT_EQ(got.visible, want.visible);
      if (!want.visible) continue;
      EXPECT_EQ(got.left, want.left);
      EXPECT_EQ(got.caption, want.caption);
      EXPECT_EQ(got.modalResult, want.modalResult);
      EXPECT_EQ(got.cancel, want.cancel);
    }
  }
}

enum class Answer { Escape, Yes, No };

// The result is written as a plain number, so a changed value of a modal result constant fails
// here too.
struct AnswerCase {
  const char* name;
  DialogKind kind;
  int32_t mode;
  Answer answer;
  int32_t result;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class DialogAnswer : public ::testing::TestWithParam<AnswerCase>, platform::testing::WithGuiApplication {};

TEST_P(DialogAnswer, TheUsersAnswerIsTheResult) {
  const AnswerCase& c = GetParam();
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& dialog = static_cast<Tfrm_Dialog&>(form);
    switch (c.answer) {
      case Answer::Escape: {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // A key press goes to the widget with the focus, as it would from the keyboard; the dialog
        // itself gets it only when nothing has the focus.
        QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &escape);
        break;
      }
      case Answer::Yes: dialog.yesOrOkButton()->click(); break;
      case Answer::No: dialog.noButton()->click(); break;
    }
    EXPECT_FALSE(dialog.isVisible()) << "the answer ends the modal run";
    // Handing back the result that the button left in the dialog lets the entry point return what
    // the user chose.
    return dialog.modalResult();
  });
  EXPECT_EQ(c.kind == DialogKind::Question ? ShowQuestionDialog("问题", c.mode) : ShowInfoDialog("提示"), c.result);
}

// Escape gives 1 in an information, where ok is the cancel button, but 2 in both forms of
// question, where a real cancel button stands.
INSTANTIATE_TEST_SUITE_P(Answers, DialogAnswer,
                         ::testing::Values(AnswerCase{"EscapeInInformation", DialogKind::Info, 0, Answer::Escape, 1},
                                           AnswerCase{"EscapeInQuestion", DialogKind::Question, 0, Answer::Escape, 2},
                                           AnswerCase{"OkInQuestion", DialogKind::Question, 0, Answer::Yes, 1},
                                           AnswerCase{"YesOfThree", DialogKind::Question, 3, Answer::Yes, 6},
                                           AnswerCase{"NoOfThree", DialogKind::Question, 3, Answer::No, 7},
                                           AnswerCase{"EscapeOfThree", DialogKind::Question, 3, Answer::Escape, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell
