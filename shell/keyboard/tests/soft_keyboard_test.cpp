// The soft keyboard: its shuffle, what its keys type under Shift and Caps
// Lock, its latches following the keyboard's state, where it drops down and
// when it goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/button_edit.h"
#include "controls/more_image.h"
#include "platform/gui/form.h"
#include "platform/gui/modifier_keys.h"
#include "platform/gui/testing/widget_harness.h"
#include "shell/keyboard/soft_keyboard.h"

namespace shell {
namespace {

using platform::testing::FakeTimers;

// The keyboard's state as the test sets it; the program's latch counts as held Shift.
struct FakeModifierKeys : platform::ModifierKeys {
  bool shiftHeld = false, capsLock = false, shiftLatched = false;
  // Counts calls, so a test can tell one toggle from three, which would leave capsLock the same.
  int capsToggles = 0;
  bool shiftDown() override { return shiftHeld || shiftLatched; }
  void setShiftLatched(bool down) override { shiftLatched = down; }
  bool capsLockOn() override { return capsLock; }
  void toggleCapsLock() override {
    capsLock = !capsLock;
    ++capsToggles;
  }
};

// The clamp keeps a draw in range as the bound shrinks. always(0) takes the first entry left each
// time and so keeps table order; a large draw takes the last one each time.
TRandomBelow always(int draw) {
  return [draw](int bound) { return std::min(draw, bound - 1); };
}

std::vector<TKeyLegend> legendsOf(const std::vector<TLmMoreImage*>& keys) {
  std::vector<TKeyLegend> legends;
  for (const TLmMoreImage* key : keys) legends.push_back({key->lowerStr(), key->upperStr()});
  return legends;
}

// Puts shuffled and unshuffled legends in one order so that they can be compared as sets of pairs.
// Lower legends are unique within a list, so sorting by them alone is enough.
std::vector<TKeyLegend> sorted(std::vector<TKeyLegend> legends) {
  std::sort(legends.begin(), legends.end(),
            [](const TKeyLegend& a, const TKeyLegend& b) { return a.lower < b.lower; });
  return legends;
}

class SoftKeyboardTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // The edit's 177 by 20 size is repeated as numbers in the position test, so the two change
  // together.
  SoftKeyboardTest() {
    window_.setGeometry(200, 150, 400, 120);
    edit_ = new TKxButtonEdit(&window_);
    edit_->setGeometry(126, 40, 177, 20);
    window_.show();
  }

  // Does not delete an earlier keyboard, it only points keyboard_ at the new one. Tests that open
  // several delete each first.
  Tfrm_KeyBoard& open(const TRandomBelow& random = always(0)) {
    keyboard_ = new Tfrm_KeyBoard(*edit_, nullptr, keys_, random);
    keyboard_->show();
    return *keyboard_;
  }

  // Finds a key by its unshifted legend, since its place depends on the shuffle. The lower legend
  // stays the same whatever Shift and Caps Lock do.
  TLmMoreImage* keyWithLegend(const std::string& lower) {
    for (const auto* row : {&keyboard_->row1Keys(), &keyboard_->row2Keys(), &keyboard_->letterKeys()})
      for (TLmMoreImage* key : *row)
        if (key->lowerStr() == lower) return key;
    return nullptr;
  }

  // The order of these members matters. window_ owns the edit and any keyboard still open, and is
  // destroyed before keys_ and timers_, so the keyboard never outlives the modifier state it
  // refers to.
  FakeTimers timers_;
  FakeModifierKeys keys_;
  platform::Form window_;
  TKxButtonEdit* edit_;
  QPointer<Tfrm_KeyBoard> keyboard_;
};

// The last case shows the rule best: draws 2, 0, 1, 0 take 2 and leave 013, take 0 and leave 13,
// take 3, then take 1.
TEST(KeyShuffle, EachDrawTakesOneOfTheEntriesLeft) {
  struct Case {
    std::vector<int> draws;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 1, 2, 3}},
      {{3, 2, 1, 0}, {3, 2, 1, 0}},
      {{1, 1, 0, 0}, {1, 2, 0, 3}},
      {{2, 0, 1, 0}, {2, 0, 3, 1}},
  };
  for (const Case& c : cases) {
    size_t next = 0;
    std::vector<int> bounds;
    const auto scripted = [&](int bound) {
      bounds.push_back(bound);
      return c.draws[next++];
    };
    EXPECT_EQ(ShuffledOrder(4, scripted), c.order);
    // The bound falls by one with each draw, and the last draw is made even though a single entry
    // is left.
    EXPECT_EQ(bounds, (std::vector<int>{4, 3, 2, 1}));
  }
}

TEST_F(SoftKeyboardTest, EveryOpeningShufflesEachListKeepingItsLegendPairs) {
  // Always the last entry left: every list comes out reversed.
  Tfrm_KeyBoard& reversed = open(always(1000));
  std::vector<TKeyLegend> expected = Row1Legends();
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(legendsOf(reversed.row1Keys()), expected);
  expected = LetterLegends();
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(legendsOf(reversed.letterKeys()), expected);
  // Deleted directly, without waiting for a loss of activation; the QPointer turns null by itself.
  delete keyboard_;

  std::set<std::string> orders;
  for (int opening = 0; opening < 3; ++opening) {
    Tfrm_KeyBoard& keyboard = open(SystemRandom());
    ASSERT_EQ(keyboard.row1Keys().size(), 11u);
    ASSERT_EQ(keyboard.row2Keys().size(), 10u);
    ASSERT_EQ(keyboard.letterKeys().size(), 26u);
    // Each list holds exactly its own pairs: no letter leaves rows 3 and 4.
    EXPECT_EQ(sorted(legendsOf(keyboard.row1Keys())), sorted(Row1Legends()));
    EXPECT_EQ(sorted(legendsOf(keyboard.row2Keys())), sorted(Row2Legends()));
    EXPECT_EQ(sorted(legendsOf(keyboard.letterKeys())), sorted(LetterLegends()));
    // Each letter key must lie at least one row step of 23 below row 2, wherever the shuffle put
    // its letter.
    for (const TLmMoreImage* key : keyboard.letterKeys()) EXPECT_GE(key->y(), keyboard.row2Keys()[0]->y() + 23);
    std::string order;
    for (const TKeyLegend& legend : legendsOf(keyboard.letterKeys())) order += legend.lower;
    orders.insert(order);
    delete keyboard_;
  }
  // 26! orders: three the same would be a shuffle that does not shuffle.
  EXPECT_GT(orders.size(), 1u);
}

// The rows fix three rules: Shift and Caps Lock together still give a capital, as "q" types "Q";
// Caps Lock does not touch digits; and a digit key under Shift shows a sign, which is dropped, so
// nothing is typed.
TEST_F(SoftKeyboardTest, KeysTypeLettersAndDigitsOnlyUnderShiftAndCapsLock) {
  struct Case {
    const char* lower;
    bool shift, capsLock;
    const char* typed;
  };
  const Case cases[] = {
      {"a", false, false, "a"}, {"a", true, false, "A"},  {"a", false, true, "A"},  {"q", true, true, "Q"},
      {"1", false, false, "1"}, {"1", true, false, ""},   {"1", false, true, "1"},  {"0", true, true, ""},
      {"`", false, false, ""},  {"-", false, false, ""},  {"-", true, false, ""},   {"/", false, true, ""},
  };
  Tfrm_KeyBoard& keyboard = open();
  for (const Case& c : cases) {
    keys_.shiftHeld = c.shift;
    keys_.capsLock = c.capsLock;
    // The keys learn of the new state only from the poll timer, so one full interval must pass
    // before the click.
    timers_.advance(Tfrm_KeyBoard::kPollMs);
    edit_->clear();
    TLmMoreImage* key = keyWithLegend(c.lower);
    ASSERT_NE(key, nullptr) << c.lower;
    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(edit_->text().toStdString(), c.typed)
        << c.lower << " shift " << c.shift << " caps " << c.capsLock << " shows " << key->GetCurrentStr();
  }
  // The real keyboard types through the keyboard window the same way, backspace included.
  edit_->setText("ab");
  // "ab" loses its b to Backspace, gains the 7, and the exclamation mark is dropped, which leaves
  // "a7".
  for (int qtKey : {Qt::Key_Backspace, Qt::Key_7, Qt::Key_Exclam}) {
    const QString text = qtKey == Qt::Key_Backspace ? QString("\b") : qtKey == Qt::Key_7 ? "7" : "!";
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&keyboard, &press);
  }
  EXPECT_EQ(edit_->text().toStdString(), "a7");
}

// Runs the loop both ways: a click on a latch must reach keys_, and a change in keys_ must reach
// the latches and the legends.
TEST_F(SoftKeyboardTest, LatchesSetTheStateAndEveryKeyFollowsTheStateItReads) {
  Tfrm_KeyBoard& keyboard = open();
  TLmMoreImage* digit = keyWithLegend("1");
  TLmMoreImage* letter = keyWithLegend("a");

  QTest::mouseClick(keyboard.shiftKey(), Qt::LeftButton);
  EXPECT_TRUE(keys_.shiftLatched);
  // Until this tick only the Shift key itself has changed; the legends checked next are set by the
  // poll.
  timers_.advance(Tfrm_KeyBoard::kPollMs);
  EXPECT_EQ(digit->GetCurrentStr(), "!");
  EXPECT_EQ(letter->GetCurrentStr(), "A");
  QTest::mouseClick(keyboard.shiftKey(), Qt::LeftButton);
  EXPECT_FALSE(keys_.shiftLatched);
  timers_.advance(Tfrm_KeyBoard::kPollMs);
  EXPECT_EQ(digit->GetCurrentStr(), "1");
  EXPECT_FALSE(keyboard.shiftKey()->down());

  QTest::mouseClick(keyboard.capsLockKey(), Qt::LeftButton);
  EXPECT_EQ(keys_.capsToggles, 1);
  timers_.advance(Tfrm_KeyBoard::kPollMs);
  EXPECT_EQ(letter->GetCurrentStr(), "A");
  EXPECT_EQ(digit->GetCurrentStr(), "1");  // Caps Lock leaves rows 1 and 2 alone

  // Caps Lock turned off and Shift held on the real keyboard: the latches follow within one poll.
  keys_.capsLock = false;
  keys_.shiftHeld = true;
  timers_.advance(Tfrm_KeyBoard::kPollMs);
  // Caps Lock was left on by the click above, so this checks that its key comes back up with no
  // click.
  EXPECT_FALSE(keyboard.capsLockKey()->down());
  EXPECT_TRUE(keyboard.shiftKey()->down());
  EXPECT_EQ(digit->GetCurrentStr(), "!");
}

TEST_F(SoftKeyboardTest, DropsDownCentredUnderTheEdit) {
  const QPoint edit = edit_->mapToGlobal(QPoint(0, 0));
  // (324 - 177) / 2 is 73 in whole numbers, and the 20 is the edit's height.
  EXPECT_EQ(SoftKeyboardPosition(*edit_), QPoint(edit.x() - (324 - 177) / 2, edit.y() + 20));

  edit_->setText("abc");
  // Moved to the front so that the caret check below can only pass if opening moves it to the end.
  edit_->setCursorPosition(0);
  // Goes through the real entry point, which uses the system's modifier keys and random source,
  // not keys_ or a scripted draw.
  keyboard_ = ShowSoftKeyboard(*edit_, nullptr);
  EXPECT_EQ(keyboard_->pos(), SoftKeyboardPosition(*edit_));
  // The height is the 18 of the title plus 105 for the keys.
  EXPECT_EQ(keyboard_->size(), QSize(324, 123));
  EXPECT_EQ(edit_->cursorPosition(), 3);
  delete keyboard_;
}

TEST_F(SoftKeyboardTest, GoesWhenAnotherWindowIsActivated) {
  Tfrm_KeyBoard& keyboard = open();
  keyboard.activateWindow();
  // Lets the activation arrive. Unless the keyboard has been active once, a later loss of
  // activation does not remove it.
  QApplication::processEvents();
  ASSERT_TRUE(keyboard.isActiveWindow());

  window_.activateWindow();
  QApplication::processEvents();
  // deleteLater() only posts an event, and processEvents() need not deliver it outside a running
  // event loop, so it is sent by hand here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(keyboard_.isNull());
}

TEST_F(SoftKeyboardTest, EscapeGivesTheFocusBackToTheEditAndTheKeyboardGoes) {
  Tfrm_KeyBoard& keyboard = open();
  keyboard.activateWindow();
  QApplication::processEvents();
  // Escape does not delete the keyboard itself. It activates the edit's window, and the keyboard
  // goes because of that, so the same two event steps are needed as in the test above.
  QTest::keyClick(&keyboard, Qt::Key_Escape);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(keyboard_.isNull());
  EXPECT_TRUE(edit_->hasFocus());
}

}  // namespace
}  // namespace shell
