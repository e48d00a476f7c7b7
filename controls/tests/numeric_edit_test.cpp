/*
 * Tests TKxNumericEdit: how text becomes a number and back, which keys, pastes and input method
 * text it accepts, and how it enforces its range when the focus leaves. The fixture puts it on a
 * panel beside a plain TKxEdit, which serves only as a place for the focus to go. Refused input is
 * observed through beeps as well as through the unchanged text. The focus tests show the panel
 * first and run the event loop, because a rejected value brings the focus back only later.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <limits>

#include "controls/numeric_edit.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

namespace {

class NumericEditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  NumericEditTest() {
    host.resize(300, 120);
    edit = new TKxNumericEdit(&host);
    edit->setGeometry(20, 20, 121, 21);
    other = new TKxEdit(&host);
    other->setGeometry(20, 60, 121, 21);
  }
  void showAndFocus() {
    host.show();
    // A widget reports hasFocus only in the active window, so the panel is activated before
    // setFocus.
    QApplication::setActiveWindow(&host);
    edit->setFocus();
  }
  // Moves the focus away and lets a deferred re-focus run.
  void leave() {
    // Losing the focus triggers the range check, which may queue a re-focus; without processing
    // events a test would look before it had happened.
    other->setFocus();
    QApplication::processEvents();
  }
  platform::CustomPanel host;
  TKxNumericEdit* edit;
  TKxEdit* other;
};

TEST_F(NumericEditTest, StartsAtZeroRightAligned) {
  EXPECT_EQ(edit->text(), "0");
  EXPECT_EQ(edit->alignment(), platform::TAlignment::taRightJustify);
  EXPECT_EQ(edit->displayFormat(), "0.##;-0.##");
}

TEST_F(NumericEditTest, TextToValue) {
  // Fractions are allowed here so that 1234.5 and 0.25 come back unrounded.
  edit->SetIntegersOnly(false);
  struct Case {
    const char* text;
    double value;
    int beeps;
  };
  // Parentheses or a minus at either end make the value negative, and commas and letters are
  // skipped, so 12a3 reads as 123. A second point makes the whole text 0 with a beep, while an
  // empty text or a lone sign is 0 in silence.
  const Case cases[] = {
      {"(1,234.5)", -1234.5, 0}, {"12a3", 123, 0}, {"1.2.3", 0, 1}, {"", 0, 0},     {"-", 0, 0},
      {"+5", 5, 0},              {"5-", -5, 0},    {"0.25", 0.25, 0}, {"abc", 0, 0},
      {"1\uFF12\u0663", 1, 0},  // only the digits 0 to 9 count, not full-width or Arabic ones
  };
  for (const Case& c : cases) {
    platform::testing::BeepCounter beeps;
    edit->setText(c.text);
    EXPECT_DOUBLE_EQ(edit->TextToValue(), c.value) << c.text;
    EXPECT_EQ(beeps.count(), c.beeps) << c.text;
  }
}

TEST_F(NumericEditTest, KeyFilter) {
  struct Case {
    const char* what;
    bool integersOnly;
    const char* text;
    int caret;
    bool selectAll;
    Qt::Key key;
    const char* after;
    int beeps;
    // The character the key carries, where it differs from what QTest sends.
    const char16_t* carries = nullptr;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* selected = "";
  };
  const auto ctrl = Qt::ControlModifier;
  // What counts is the text the key would leave. A minus is accepted only at the start with no
  // sign remaining, so it may replace a fully selected -5. Nothing may go in before a sign, which
  // also refuses a paste there, yet Delete may remove the sign itself.
  const Case cases[] = {
      {"minus at the start", true, "5", 0, false, Qt::Key_Minus, "-5", 0},
      {"a second minus", true, "-5", 0, false, Qt::Key_Minus, "-5", 1},
      {"a digit before the sign", true, "-5", 0, false, Qt::Key_7, "-5", 1},
      {"a digit after the sign", true, "-5", 1, false, Qt::Key_7, "-75", 0},
      {"minus over the whole text", true, "-5", 0, true, Qt::Key_Minus, "-", 0},
      {"minus in the middle", true, "55", 1, false, Qt::Key_Minus, "55", 1},
      {"a letter", true, "5", 1, false, Qt::Key_A, "5", 1},
      {"a point in integers", true, "5", 1, false, Qt::Key_Period, "5", 1},
      {"a point in fractions", false, "5", 1, false, Qt::Key_Period, "5.", 0},
      {"a second point", false, "5.1", 3, false, Qt::Key_Period, "5.1", 1},
      {"backspace", true, "58", 2, false, Qt::Key_Backspace, "5", 0},
      {"backspace before the sign", true, "-5", 0, false, Qt::Key_Backspace, "-5", 1},
      // X11 gives the Delete key the character DEL, which no key filter should see.
      {"delete", true, "58", 0, false, Qt::Key_Delete, "8", 0, u"\x7f"},
      {"delete before the sign", true, "-5", 0, false, Qt::Key_Delete, "5", 0, u"\x7f"},
      {"a full-width digit", true, "5", 1, false, Qt::Key_2, "5", 1, u"\uFF12"},
      // Ctrl with a letter is the letter's control character, as the system's edit saw it.
      {"select all", true, "-5", 2, false, Qt::Key_A, "-5", 0, nullptr, ctrl, "-5"},
      {"paste", true, "5", 1, false, Qt::Key_V, "512", 0, nullptr, ctrl},
      {"paste before the sign", true, "-5", 0, false, Qt::Key_V, "-5", 1, nullptr, ctrl},
      {"cut a selection from the start", true, "-5", 0, true, Qt::Key_X, "", 0, nullptr, ctrl},
      {"alt with a letter", true, "5", 1, false, Qt::Key_A, "5", 1, nullptr, Qt::AltModifier},
      {"escape is the form's", true, "-5", 0, false, Qt::Key_Escape, "-5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for each case, because the cut case puts its own text on the clipboard. Pasting 12
    // after 5 gives 512.
    QApplication::clipboard()->setText("12");
    edit->SetIntegersOnly(c.integersOnly);
    edit->setText(c.text);
    if (c.selectAll) edit->selectAll();
    else edit->setCursorPosition(c.caret);
    // Created after the text and caret are set, so that only beeps caused by the key are counted.
    platform::testing::BeepCounter beeps;
    // keyClick derives the character from the key code; sendKeyEvent lets the case supply its own,
    // such as DEL or a full-width digit.
    if (c.carries) QTest::sendKeyEvent(QTest::Click, edit, c.key, QString::fromUtf16(c.carries), c.modifiers);
    else QTest::keyClick(edit, c.key, c.modifiers);
    EXPECT_EQ(edit->text(), c.after);
    EXPECT_EQ(beeps.count(), c.beeps);
    EXPECT_EQ(edit->selectedText(), c.selected);
  }
}

TEST_F(NumericEditTest, InputMethodTextPassesTheKeyFilterCharacterByCharacter) {
  struct Case {
    const char16_t* committed;
    const char* after;
    int beeps;
  };
  // Refused characters drop out one by one while the rest go in: 1a2 after 5 gives 512. The two
  // full-width digits are both refused but make a single beep.
  const Case cases[] = {
      {u"12", "512", 0},
      {u"1a2", "512", 1},
      {u"\uFF11\uFF12", "5", 1},  // full-width digits of an input method in full-width mode
      {u"-", "5", 1},               // a sign is refused after the first digit, as when typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.committed).toStdString());
    edit->setText("5");
    edit->setCursorPosition(1);
    platform::testing::BeepCounter beeps;
    QInputMethodEvent event;
    // Committed text arrives in an input method event and not as key presses, so a filter on key
    // presses alone would not see it.
    event.setCommitString(QString::fromUtf16(c.committed));
    QApplication::sendEvent(edit, &event);
    EXPECT_EQ(edit->text(), c.after);
    EXPECT_EQ(beeps.count(), c.beeps);
  }
}

TEST_F(NumericEditTest, IntegersOnlyNeverHoldsAFraction) {
  // Rounding is to the nearest integer with halves to the even one: 2.5 gives 2, 3.5 gives 4 and
  // 7.5 gives 8.
  edit->SetValue(2.5);
  EXPECT_EQ(edit->text(), "2") << "halves go to even";
  edit->SetValue(3.5);
  EXPECT_EQ(edit->text(), "4");
  edit->setText("7.5");
  EXPECT_DOUBLE_EQ(edit->GetValue(), 8);
  edit->setText("1");
  edit->setCursorPosition(1);
  QApplication::clipboard()->setText("2.5");
  // The paste is refused as a whole; dropping only the point would have turned 1 into 125.
  edit->paste();
  EXPECT_EQ(edit->text(), "1") << "a pasted fraction is refused";
  QApplication::clipboard()->setText("25");
  edit->paste();
  EXPECT_EQ(edit->text(), "125");

  edit->SetIntegersOnly(false);
  edit->SetValue(2.75);
  EXPECT_EQ(edit->text(), "2.75");
  // Turning the mode on rewrites the text already there, 2.75 becoming 3, so no fraction is left
  // behind.
  edit->SetIntegersOnly(true);
  EXPECT_EQ(edit->text(), "3");
  EXPECT_EQ(edit->GetIntValue(), 3);
}

TEST_F(NumericEditTest, IntValueHoldsAtTheIntegerLimits) {
  // Values beyond the int range stop at its limits. The smallest int is written as -2147483647 - 1
  // because 2147483648 does not fit an int before the minus is applied.
  for (auto [text, value] : {std::pair{"99999999999", std::numeric_limits<int>::max()},
                             {"-99999999999", std::numeric_limits<int>::min()}, {"-2147483648", -2147483647 - 1}}) {
    edit->setText(text);
    EXPECT_EQ(edit->GetIntValue(), value) << text;
  }
}

TEST_F(NumericEditTest, MinAndMaxPushEachOther) {
  // A limit set past the other one drags it along: Min 5 raises Max to 5, then Max 2 lowers Min to
  // 2. Max 10 conflicts with nothing and leaves Min alone.
  edit->SetMin(5);
  EXPECT_DOUBLE_EQ(edit->max(), 5);
  edit->SetMax(2);
  EXPECT_DOUBLE_EQ(edit->min(), 2);
  edit->SetMax(10);
  EXPECT_DOUBLE_EQ(edit->min(), 2);
}

// The comparison is between numbers, not texts: 007 already reads as 7 and stays as typed, and an
// empty text stays empty when set to 0.
TEST_F(NumericEditTest, SetValueWritesOnlyAValueTheTextDoesNotHold) {
  struct Case { const char* text; double value; const char* after; };
  const Case cases[] = {
      {"", 0, ""},  // an empty text reads as 0
      {"", 5, "5"},
      {"007", 7, "007"},
      {"5", 0, "0"},
  };
  for (const Case& c : cases) {
    edit->setText(c.text);
    edit->SetValue(c.value);
    EXPECT_EQ(edit->text(), c.after) << "'" << c.text << "' set to " << c.value;
  }
}

TEST_F(NumericEditTest, EmptyTextReadsMinUnlessBlankAllowed) {
  edit->SetMax(9);
  edit->SetMin(3);
  edit->setText("");
  // Reading has a side effect here: the empty text is replaced by Min. With AllowBlank on,
  // BlankValue comes back even though -1 is below Min, and the text stays empty.
  EXPECT_DOUBLE_EQ(edit->GetValue(), 3);
  EXPECT_EQ(edit->text(), "3");
  edit->setText("");
  edit->setAllowBlank(true);
  edit->setBlankValue(-1);
  EXPECT_DOUBLE_EQ(edit->GetValue(), -1);
  EXPECT_EQ(edit->text(), "");
}

TEST_F(NumericEditTest, RangeCheckedOnExit) {
  struct Case {
    const char* what;
    double min, max;
    bool checkRange;
    bool handlerKeeps;
    const char* typed;
    const char* after;
    bool focusBack;
    int rangeErrors;
  };
  // Min and Max both 0 mean no limits unless CheckRange is on; then the range is really 0 to 0 and
  // 12345 is corrected to 0.
  const Case cases[] = {
      {"corrected to Max", 1, 10, false, false, "20", "10", false, 1},
      {"corrected to Min", 1, 10, false, false, "-4", "1", false, 1},
      {"inside the range", 1, 10, false, false, "7", "7", false, 0},
      {"the handler keeps it", 1, 10, false, true, "20", "20", true, 1},
      {"no limits", 0, 0, false, false, "12345", "12345", false, 0},
      {"CheckRange with no limits", 0, 0, true, false, "12345", "0", false, 1},
  };
  showAndFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit->SetMin(c.min);
    edit->SetMax(c.max);
    edit->SetMin(c.min);
    edit->setCheckRange(c.checkRange);
    int errors = 0;
    edit->OnRangeError = [&](double entered, double adjusted, bool& autoCorrect) {
      ++errors;
      EXPECT_DOUBLE_EQ(entered, std::stod(c.typed));
      // The handler is offered the corrected value even when it declines it, so the case that
      // keeps 20 still expects 10 here.
      EXPECT_DOUBLE_EQ(adjusted, std::stod(c.after == std::string("20") ? "10" : c.after));
      // Clearing the flag keeps the typed text and brings the focus back to the edit.
      if (c.handlerKeeps) autoCorrect = false;
    };
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // Set only once the edit has the focus, so the range check that runs in leave sees the typed
    // value.
    edit->setText(c.typed);
    leave();
    EXPECT_EQ(edit->text(), c.after);
    EXPECT_EQ(edit->hasFocus(), c.focusBack);
    EXPECT_EQ(errors, c.rangeErrors);
    // The handler refers to variables of this loop pass, so it is removed before they go out of
    // scope.
    edit->OnRangeError = nullptr;
    // In the case that kept 20 the edit has the focus again; 5 lies within 1 to 10, so this time
    // the focus can move away.
    edit->setText("5");
    leave();
  }
  host.hide();
}

TEST_F(NumericEditTest, TwoEditsKeepingBadValuesDoNotFightForTheFocus) {
  auto* second = new TKxNumericEdit(&host);
  second->setGeometry(160, 20, 121, 21);
  for (TKxNumericEdit* e : {edit, second}) {
    e->SetMax(10);
    e->SetMin(1);
    e->OnRangeError = [](double, double, bool& autoCorrect) { autoCorrect = false; };
  }
  showAndFocus();
  edit->setText("50");
  // The first edit loses the focus with 50 in it, its handler keeps the value, and a return of the
  // focus is queued but has not yet run.
  second->setFocus();
  second->setText("60");
  int secondErrors = 0;
  // Replaces the handler once the second edit has the focus, so only checks made from here on are
  // counted.
  second->OnRangeError = [&](double, double, bool& autoCorrect) {
    ++secondErrors;
    autoCorrect = false;
  };
  // If leaving the second edit ran its check, it would queue a re-focus of its own and the two
  // would pull the focus back and forth. Twenty rounds give such an exchange time to show.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(secondErrors, 0) << "the second edit was left only for the first one's re-focus";
  EXPECT_EQ(second->text(), "60");
  host.hide();
}

}  // namespace
