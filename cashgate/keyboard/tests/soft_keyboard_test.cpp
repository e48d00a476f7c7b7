// The soft keyboard typing into a window it never takes the focus from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

#include "cashgate/core/app_path.h"
#include "cashgate/keyboard/soft_keyboard.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/form.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

// Each test gets a shown form with two line edits, the first one focused. The keyboard itself is
// reached through TfFormSK::current() and outlives a test unless it is closed.
class SoftKeyboardTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  SoftKeyboardTest() {
    setAppPath(folder.path());  // the day log of a display without Caps Lock state goes here
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    form.show();
    QApplication::setActiveWindow(&form);
    first->setFocus();
  }
  ~SoftKeyboardTest() override {
    // Closing only queues the deletion. The event flush below carries it out, so the next test
    // starts with current() null.
    if (TfFormSK* keyboard = TfFormSK::current()) keyboard->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setAppPath({});
  }

  // Returns whatever keyboard is current after the call, so a second open() in one test can be
  // compared with the first by address.
  TfFormSK& open(bool randomOrder = false) {
    ShowSoftKeyboard(&form, randomOrder, 0, 0);
    return *TfFormSK::current();
  }
  void click(TfFormSK& keyboard, int number) { keyboard.keyButton(number)->click(); }

  platform::testing::TempFolder folder;
  platform::Form form;
  QLineEdit* first = new QLineEdit(&form);
  QLineEdit* second = new QLineEdit(&form);
};

TEST_F(SoftKeyboardTest, TypesIntoTheFocusedEditWhichKeepsTheFocus) {
  TfFormSK& keyboard = open();
  // Keys 12 and 50 both type a minus and 46 and 51 both a dot, so six clicks give "q-.-. ". Caps
  // then turns key 14 into Q, and Shift gives the four signs, of which Backspace removes the
  // quote.
  for (int key : {14, 12, 46, 50, 51, 48}) click(keyboard, key);  // q - . - . blank
  keyboard.capsButton()->click();
  click(keyboard, 14);
  keyboard.shiftButton()->click();
  for (int key : {10, 6, 8, 37}) click(keyboard, key);  // ( % & "
  click(keyboard, 52);                                   // Backspace
  EXPECT_EQ(first->text(), "q-.-. Q(%&");
  EXPECT_EQ(form.focusWidget(), first);
  EXPECT_EQ(QApplication::activeWindow(), &form);
  EXPECT_TRUE(keyboard.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(SoftKeyboardTest, TabMovesOnAndEnterReachesTheEditAfterTheKeyboardClosed) {
  TfFormSK& keyboard = open();
  QSignalSpy entered(second, &QLineEdit::returnPressed);
  click(keyboard, 49);
  EXPECT_EQ(form.focusWidget(), second);
  click(keyboard, 53);
  // The Enter key only queues its work: returnPressed has not fired when click() returns and comes
  // with the next round of events.
  EXPECT_EQ(entered.count(), 0);
  QApplication::processEvents();
  EXPECT_EQ(entered.count(), 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TfFormSK::current(), nullptr);
}

TEST_F(SoftKeyboardTest, RandomOrderKeepsEveryDigitOnceAndTheFixedKeysInPlace) {
  TfFormSK& keyboard = open(true);
  std::set<std::string> digits;
  // Keys 2 to 11 are ten captions, so a set equal to all ten digits also proves that no digit
  // appears twice.
  for (int number = 2; number <= 11; ++number) digits.insert(keyboard.captionOf(number));
  EXPECT_EQ(digits, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(keyboard.captionOf(1), "`");
  // What a button shows is what it types.
  const std::string typed = keyboard.captionOf(2);
  click(keyboard, 2);
  EXPECT_EQ(first->text().toStdString(), typed);
  // A second opening reuses the keyboard.
  EXPECT_EQ(&open(true), &keyboard);
}

TEST_F(SoftKeyboardTest, OpensAtTheScreenEdgesWithoutAPlace) {
  TfFormSK& keyboard = open();
  // The keyboard is already open, so this also shows that a second call moves it. On a 1920 x 1080
  // screen a keyboard of 400 x 150 would land at (1510, 880).
  ShowSoftKeyboard(&form, false, -1, -1);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(keyboard.pos(), QPoint(screen.width() - keyboard.width() - 10, screen.height() - keyboard.height() - 50));
}

TEST_F(SoftKeyboardTest, MovesWhenItsBodyIsDragged) {
  TfFormSK& keyboard = open();
  const QPoint start = keyboard.pos();
  const QPoint body(2, 2);  // the margin, outside every key
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(body), QPointF(keyboard.mapToGlobal(body)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&keyboard, &press);
  // The keyboard follows the pointer by the same distance: a drag of (50, 40) from the pressed
  // point moves the window by (50, 40).
  platform::testing::dragTo(keyboard, body + QPoint(50, 40));
  EXPECT_EQ(keyboard.pos(), start + QPoint(50, 40));
}

TEST_F(SoftKeyboardTest, ClosesWhenItsWindowGoes) {
  open();
  // Nothing closes the keyboard explicitly here. Hiding the form has to do it, and the flush then
  // completes the deletion before current() is read.
  form.hide();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TfFormSK::current(), nullptr);
}

TEST_F(SoftKeyboardTest, ClosesWhenItsWindowLosesTheActivationToAnother) {
  open();
  QWidget other;
  other.show();
  // The form stays visible and loses only the activation, which sets this case apart from the
  // hidden form above.
  QApplication::setActiveWindow(&other);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TfFormSK::current(), nullptr);
}

TEST_F(SoftKeyboardTest, EscButtonCloses) {
  open().escButton()->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TfFormSK::current(), nullptr);
}

}  // namespace
}  // namespace cashgate
