/*
 * Drives a combo box with synthesized key, input-method, wheel and mouse events and compares its
 * text, selection, beeps and notifications with tables of expected results. The fixture puts one
 * combo on a host panel and counts its OnChange and OnClick calls, while fake timers and a beep
 * counter stand in for the real ones. Some tables walk a single combo through connected steps, so
 * their rows depend on the order. Others build a new box for each row. Tests that need focus or an
 * open list show the host first and hide it at the end.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "controls/combo_box.h"
#include "controls/kx_edit.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

using platform::testing::pixelAt;

namespace {

// The application base is constructed before the members, so it exists when the host panel and the
// combo are created. The fake timers and the beep counter are declared before the host, so they
// are in place before the combo and outlive it.
class ComboBoxTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ComboBoxTest() {
    host.resize(320, 160);
    combo = new TKxComboBox(&host);
    combo->setGeometry(100, 50, 145, 21);
    // A test that assigns its own OnChange or OnClick replaces these counters, and changes and
    // clicks then stand still.
    combo->OnChange = [this] { ++changes; };
    combo->OnClick = [this] { ++clicks; };
  }
  // ASCII as keys, other characters as an input method commits them.
  static void type(QWidget* target, const QString& text) {
    // Goes by UTF-16 unit, which is one whole character for the Chinese text used here. A
    // character outside the basic plane would arrive as two separate commits.
    for (QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClick(target, c.toLatin1());
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(target, &commit);
      }
    }
  }
  void type(const QString& text) { type(combo, text); }
  void wheel(int steps, QWidget* target = nullptr) {
    target = target ? target : combo;
    // One step is 120 units of angle delta, a standard wheel notch. Positive steps turn away from
    // the user, so wheel(-1) goes down the list.
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
  std::string selected() const { return combo->lineEdit()->selectedText().toStdString(); }

  platform::testing::FakeTimers timers;
  platform::testing::BeepCounter beeps;
  platform::CustomPanel host;
  // Owned by host as its child, so no test deletes it.
  TKxComboBox* combo;
  int changes = 0, clicks = 0;
};

// The steps share one combo: the search text, the selection and the beep count carry over from row
// to row, so the rows cannot be reordered.
TEST_F(ComboBoxTest, IncrementalSearchInTheListStyle) {
  combo->setComboStyle(csDropDownList);
  // "Banana" and "Berry" share their first letter and the two banks their first character, so a
  // second character has to move the selection on from the first match.
  combo->setItems({"Apple", "Banana", "Berry", "中国银行", "中信银行"});
  std::string events;
  combo->OnClick = [&] { events += "click "; };
  combo->OnChange = [&] { events += "change "; };
  combo->OnKeyPress = [&](QChar& key) { events += "key " + QString(key).toStdString() + " "; };
  // waitMs passes before the typing, and beeps is the running total. "x" makes the search "ax",
  // which matches nothing: one beep, no events, index still 0. "p" then makes "axp" and beeps
  // again; had the "x" been dropped, "ap" would have found "Apple" silently. "中信" reports twice
  // because "中" first selects index 3 and "信" then moves to 4.
  const struct {
    const char* what;
    QString typed;
    int waitMs;
    int index;
    int beeps;
    const char* events;
  } steps[] = {
      {"b finds Banana", "b", 0, 1, 0, "click change key b "},
      {"then e finds Berry", "e", 0, 2, 0, "click change key e "},
      {"after 1.5 s a starts again", "a", 1500, 0, 0, "click change key a "},
      {"a character that starts nothing beeps", "x", 0, 0, 1, ""},
      {"and stays in the search", "p", 0, 0, 2, ""},
      {"a Chinese prefix", "中信", 1500, 4, 2, "click change key 中 click change key 信 "},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Moves the fake clock, so the pause that ends a search takes no real time. It comes before
    // the events are cleared, so only the typing is recorded.
    timers.advance(step.waitMs);
    events.clear();
    type(step.typed);
    EXPECT_EQ(combo->itemIndex(), step.index);
    EXPECT_EQ(beeps.count(), step.beeps);
    EXPECT_EQ(events, step.events) << "the key press is told after the match only";
  }
  EXPECT_EQ(combo->searchText(), "中信");
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo->searchText(), "中") << "Backspace takes the whole character";
  // The shortened search starts again from the top: "中" fits index 3 before index 4.
  EXPECT_EQ(combo->itemIndex(), 3);
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo->itemIndex(), 0) << "an emptied search selects the first item";
  QTest::keyClick(combo, Qt::Key_Backspace);
  // Two of the three beeps are left from "x" and "p" in the table; this key adds the third.
  EXPECT_EQ(beeps.count(), 3) << "Backspace on an empty search beeps";
  // Moves off the first item, where the last Backspace left the selection, so that Escape has
  // something to change.
  combo->setItemIndex(2);
  QTest::keyClick(combo, Qt::Key_Escape);
  EXPECT_EQ(combo->itemIndex(), 0) << "Escape on a closed list selects the first item";
}

TEST_F(ComboBoxTest, CompletionInTheDropDownStyle) {
  // text is the whole edit and tail its selected part. "ban" gives "Banana" with "ana" selected;
  // with keepSearchCase the typed letters stay and only the rest comes from the item, giving
  // "banana". Without AllowEdit the "b" of "bx" completes to "Banana" with "anana" selected, then
  // "x" is refused with one beep and the text stays as it was.
  const struct {
    const char* what;
    bool allowEdit, keepSearchCase;
    QString typed;
    const char* text;
    const char* tail;
    int beeps;
  } cases[] = {
      {"completes to the item", true, false, "ban", "Banana", "ana", 0},
      {"keeps the typed case", true, true, "ban", "banana", "ana", 0},
      {"AllowEdit types what completes nothing", true, false, "bx", "bx", "", 0},
      {"without AllowEdit it is refused", false, false, "bx", "Banana", "anana", 1},
      {"a Chinese prefix", false, false, "中信", "中信银行", "银行", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TKxComboBox box(&host);
    // Counts from zero for each row, unlike the running total in the search test.
    platform::testing::BeepCounter counted;
    box.setItems({"Apple", "Banana", "Berry", "中国银行", "中信银行"});
    box.setAllowEdit(c.allowEdit);
    box.setKeepSearchCase(c.keepSearchCase);
    type(&box, c.typed);
    EXPECT_EQ(box.lineEdit()->text().toStdString(), c.text);
    EXPECT_EQ(box.lineEdit()->selectedText().toStdString(), c.tail);
    EXPECT_EQ(counted.count(), c.beeps);
  }
}

// "中信" first selects the second item. Backspace cuts the search to "中", whose first match is the
// other bank, so the text changes to an item that was not typed.
TEST_F(ComboBoxTest, BackspaceShortensTheSearchByAWholeCharacter) {
  combo->setItems({"中国银行", "中信银行"});
  combo->setAllowEdit(false);
  type("中信");
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo->lineEdit()->text(), "中国银行");
  EXPECT_EQ(selected(), "国银行");
  EXPECT_EQ(combo->searchText(), "中");
  QTest::keyClick(combo, Qt::Key_Backspace);
  // The list style answers the same key with the first item; here the selection and the text are
  // emptied.
  EXPECT_EQ(combo->itemIndex(), -1) << "an emptied search deselects";
  EXPECT_EQ(combo->lineEdit()->text(), "");
  combo->setAllowEdit(true);
  // Completes to "中国银行" with "国银行" selected. With AllowEdit the Backspace deletes just that
  // selection, so the typed character survives.
  type("中");
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo->lineEdit()->text(), "中") << "with AllowEdit Backspace takes the suggested tail";
  EXPECT_EQ(selected(), "");
}

// A Chinese character takes two bytes in GBK, so "中国a" is 2 + 2 + 1 = 5 and fills the limit
// exactly; "b" would be the sixth. Counted in characters the text would be only 3 long, and in
// UTF-8 already 7.
TEST_F(ComboBoxTest, MaxLengthCountsGbkBytes) {
  combo->setMaxLength(5);
  combo->setAutoComplete(false);
  type("中国a");
  EXPECT_EQ(beeps.count(), 0);
  type("b");
  EXPECT_EQ(combo->lineEdit()->text(), "中国a");
  EXPECT_EQ(beeps.count(), 1);
}

// Pastes "Paste" from the edit's own right-click menu, as a user would.
void pasteFromMenu(TKxComboBox& box) {
  QMenu* menu = platform::testing::openContextMenu(*box.lineEdit());
  // A failed ASSERT leaves only this helper. The calling test goes on and then fails on its text
  // as well.
  ASSERT_NE(menu, nullptr) << "no menu opened";
  QAction* paste = platform::testing::editMenuAction(*menu, platform::EditMenuCommand::Paste);
  ASSERT_NE(paste, nullptr);
  EXPECT_TRUE(paste->isEnabled());
  paste->trigger();
  // trigger() runs the action without closing the menu, so it is closed here before the next row
  // opens another.
  menu->close();
}

// A paste, by key or from the menu, takes as much of the clipboard as
// MaxLength (GBK bytes) leaves room for, never half a character.
TEST_F(ComboBoxTest, MaxLengthLimitsPastedText) {
  // before and selectAll set up the edit, after is the text expected from the paste. Pasting "中国"
  // behind "ab" has 3 bytes left: "中" brings the text to 4, "国" would make 6, so one byte stays
  // unused. Over a selection the replaced text gives its room back, so "xyz" does not count and
  // five new letters fit.
  const struct {
    const char* what;
    bool autoComplete;
    const char* before;
    bool selectAll;
    const char* clipboard;
    const char* after;
  } cases[] = {
      {"into an empty text", false, "", false, "abcdefghij", "abcde"},
      {"after what is there", false, "ab", false, "cdefgh", "abcde"},
      {"over a selection", false, "xyz", true, "abcdefghij", "abcde"},
      {"never half a character", false, "ab", false, "中国", "ab中"},
      {"with completion", true, "", false, "abcdefghij", "abcde"},
  };
  // A child widget only becomes visible on a visible parent, so the panel has to be up before the
  // boxes are shown.
  host.show();
  for (const bool byMenu : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (byMenu ? ", from the menu" : ", by Ctrl+V"));
      TKxComboBox box(&host);
      box.setItems({"Apple", "Banana"});
      box.setMaxLength(5);
      box.setAutoComplete(c.autoComplete);
      box.show();
      box.lineEdit()->setText(c.before);
      if (c.selectAll) box.lineEdit()->selectAll();
      // The clipboard is shared by the whole process, so each row puts its own text there just
      // before pasting.
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
      if (byMenu) pasteFromMenu(box);
      else QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(box.lineEdit()->text().toStdString(), c.after);
    }
  }
  host.hide();
}

// After the user edited the text away from its item, or typed free text equal
// to its value, setting that item's value puts its text back.
TEST_F(ComboBoxTest, SetValueAfterTheUserEditedTheText) {
  // edit brings the box into its state, and changes counts only what the final SetValue reports.
  // Typing "b" completes to "Banana", which already has value "2", so setting "2" reports nothing.
  // After End and "x" the text has left its item, so the same call restores it with one change. In
  // the last row the SetValue inside edit has already made the change, leaving none for the
  // second.
  const struct {
    const char* what;
    std::function<void(TKxComboBox&)> edit;
    const char* value;
    const char* text;
    const char* valueAfter;
    int changes;
  } cases[] = {
      {"completed and typed on",
       [](TKxComboBox& box) {
         type(&box, "b");
         QTest::keyClick(&box, Qt::Key_End);
         type(&box, "x");
       },
       "2", "Banana", "2", 1},
      {"completed only", [](TKxComboBox& box) { type(&box, "b"); }, "2", "Banana", "2", 0},
      {"typed over the whole text",
       [](TKxComboBox& box) {
         // Sets the same value that is set again after the typing. The second call must still work
         // although the value set last was equal.
         box.SetValue("2");
         box.lineEdit()->selectAll();
         type(&box, "q");
       },
       "2", "Banana", "2", 1},
      {"a value no item has", [](TKxComboBox& box) { type(&box, "bx"); }, "9", "", "", 1},
      {"free text equal to the value", [](TKxComboBox& box) { type(&box, "2"); }, "2", "Banana", "2", 1},
      {"free text equal to the value, set twice",
       [](TKxComboBox& box) {
         type(&box, "2");
         box.SetValue("2");
       },
       "2", "Banana", "2", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TKxComboBox box(&host);
    box.setItems({"Apple", "Banana", "Berry"});
    box.setValues({"1", "2", "3"});
    c.edit(box);
    int changed = 0;
    // Attached after the edit step, so changes made while typing are not counted.
    box.OnChange = [&] { ++changed; };
    box.SetValue(c.value);
    EXPECT_EQ(box.lineEdit()->text().toStdString(), c.text);
    EXPECT_EQ(box.GetValue(), c.valueAfter);
    EXPECT_EQ(changed, c.changes);
  }
}

TEST_F(ComboBoxTest, EscapeAndTabOnEnter) {
  // Created after the combo, so it follows it in Qt's tab order and is where Enter should lead.
  auto* next = new TKxEdit(&host);
  next->setGeometry(100, 100, 121, 21);
  combo->setItems({"Apple", "Banana"});
  host.show();
  // hasFocus() is only true inside the active window.
  QApplication::setActiveWindow(&host);
  combo->setFocus();
  type("b");
  changes = clicks = 0;
  QTest::keyClick(combo, Qt::Key_Escape);
  // In this style Escape deselects, whereas on the closed list of the list style it selects the
  // first item.
  EXPECT_EQ(combo->itemIndex(), -1);
  EXPECT_EQ(combo->lineEdit()->text(), "");
  EXPECT_EQ(std::pair(clicks, changes), std::pair(1, 1));
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_TRUE(combo->hasFocus()) << "Enter stays without TabOnEnter";
  combo->setTabOnEnter(true);
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_TRUE(next->hasFocus());
  host.hide();
}

TEST_F(ComboBoxTest, WheelOnClosedAndOpenList) {
  combo->setComboStyle(csDropDownList);
  combo->setItems({"A", "B", "C"});
  const struct {
    int start, steps, index, events;
  } cases[] = {{-1, -1, 0, 1}, {0, -1, 1, 1}, {2, -1, 2, 0}, {0, 1, 0, 0}, {-1, 1, 0, 0}, {2, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " by " << c.steps);
    combo->setItemIndex(c.start);
    // Cleared after setItemIndex, so only the wheel's own events are compared.
    changes = clicks = 0;
    wheel(c.steps);
    EXPECT_EQ(combo->itemIndex(), c.index);
    EXPECT_EQ(std::pair(clicks, changes), std::pair(c.events, c.events));
  }
  std::vector<std::string> many;
  for (int i = 0; i < 30; ++i) many.push_back("item " + std::to_string(i));
  combo->setItems(many);
  host.show();
  combo->showPopup();
  // Lets the list finish opening, so its scroll bar has a range before the wheel turns.
  QApplication::processEvents();
  ASSERT_TRUE(combo->droppedDown());
  // The open list has the mouse: the wheel reaches it, not the control.
  QScrollBar* bar = combo->view()->verticalScrollBar();
  wheel(-1, combo->view()->viewport());
  EXPECT_EQ(bar->value(), 3) << "the system's three lines";
  // Two notches of three lines would take the bar from 3 to -3; it stops at 0.
  wheel(2, combo->view()->viewport());
  EXPECT_EQ(bar->value(), 0) << "not above the top";
  EXPECT_EQ(combo->itemIndex(), -1) << "an open list only scrolls";
  combo->hidePopup();
  host.hide();
}

TEST_F(ComboBoxTest, ValuesBesideItems) {
  combo->setComboStyle(csDropDownList);
  combo->setItems({"A", "B", "C"});
  combo->setValues({"a", "", "c"});
  changes = 0;
  const struct {
    const char* value;
    int index;
    int changes;
  } cases[] = {{"a", 0, 1}, {"a", 0, 1}, {"B", 1, 2}, {"c", 2, 3}, {"zz", -1, 4}, {"B", 1, 5}};
  for (const auto& c : cases) {
    combo->SetValue(c.value);
    EXPECT_EQ(combo->itemIndex(), c.index) << c.value;
    EXPECT_EQ(changes, c.changes) << c.value;
  }
  EXPECT_EQ(combo->GetValue(), "B") << "an empty value entry answers the item's text";
  // A fourth value beside three items is accepted, and the selection at index 1 stays.
  combo->setValues({"a", "", "c", "d"});
  EXPECT_EQ(combo->itemIndex(), 1) << "changing Values keeps a valid selection";
  changes = clicks = 0;
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->itemIndex(), 2);
  EXPECT_EQ(std::pair(clicks, changes), std::pair(1, 1)) << "a selection by the user fires OnChange once";
  EXPECT_EQ(combo->GetValue(), "c");
  combo->SetValue("c");
  EXPECT_EQ(changes, 1) << "the user's selection is the last value set";
}

TEST_F(ComboBoxTest, ReadOnlyHidesTheButtonAndIgnoresInput) {
  combo->setComboStyle(csDropDownList);
  combo->setItems({"A", "B"});
  combo->setItemIndex(0);
  combo->setColor(0xE0FFFF);
  combo->setReadOnly(true);
  const QImage image = platform::testing::render(*combo);
  // Covers x 126 to 142 and y 2 to 18, the place of the button inside a two-pixel border. ASSERT
  // stops at the first wrong pixel instead of reporting up to 289 of them.
  for (int y = 2; y < 19; ++y)
    for (int x = 145 - 19; x < 145 - 2; ++x) ASSERT_EQ(pixelAt(image, x, y), 0xE0FFFFu) << x << "," << y;
  QTest::keyClick(combo, Qt::Key_Down);
  // This point lies where the button would be, so a click there would open the list if the combo
  // were not read-only.
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(135, 10));
  wheel(-1);
  EXPECT_EQ(combo->itemIndex(), 0);
  EXPECT_FALSE(combo->droppedDown());
  type("b");
  EXPECT_EQ(combo->itemIndex(), 1) << "typing still searches";
}

TEST_F(ComboBoxTest, HotFrameAndBoundLabel) {
  combo->setFrameHotTrack(true);
  combo->setFrameHotColor(0x0000FF);
  combo->setFrameColor(0x808080);
  // x = 0 at half height is a pixel of the left frame line.
  EXPECT_EQ(pixelAt(platform::testing::render(*combo), 0, 10), 0x808080u);
  platform::testing::sendEnter(*combo);
  EXPECT_EQ(pixelAt(platform::testing::render(*combo), 0, 10), 0x0000FFu);
  platform::testing::sendLeave(*combo);
  EXPECT_EQ(pixelAt(platform::testing::render(*combo), 0, 10), 0x808080u);

  TBoundLabel* label = combo->boundLabel();
  label->resize(40, 13);
  combo->SetLabelPosition(lpLeft);
  // Left of the combo with a gap of 8: 100 - 40 - 8 = 52. Centred on its height: 50 + (21 - 13) /
  // 2 = 54.
  EXPECT_EQ(label->pos(), QPoint(52, 54));
}

}  // namespace
