// The lock screen: what unlocks it, what Exit does, the keys it swallows while
// open, its look from the Resource folder and the skin, the soft keyboard on
// its edit, and every window of the program hidden for the whole lock and
// shown again as it was however the lock window ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/button_edit.h"
#include "controls/more_image.h"
#include "controls/png_btn.h"
#include "platform/core/problem_report.h"
#include "platform/gui/image_box.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "platform/window/recording_dialog_seam.h"
#include "shell/core/screen_lock_state.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/keyboard/soft_keyboard.h"
#include "shell/lock/hidden_windows.h"
#include "shell/lock/lock_screen.h"
#include "shell/lock/lock_screen_pictures.h"

namespace shell {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using platform::DialogKind;

// Has to equal the text in TfrmLockScreen::Unlock character for character, markup included.
const char* const kWrongPassword = "<RED>密码不正确</C>请重新输入!";

// Counts the key presses that reach a widget.
class KeyProbe : public QObject {
 public:
  // Application-wide filters run before those of a single object, so the probe sees only the keys
  // that the lock's hook let through.
  explicit KeyProbe(QWidget& widget) { widget.installEventFilter(this); }
  std::vector<int> keys;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
    // Only listens: the key still goes on to the widget.
    return false;
  }
};

// The native key goes in as the event's native virtual key. Both Windows keys are Qt::Key_Meta, so
// this value alone tells left from right. The event is delivered before the function returns.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, quint32 nativeKey = 0) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, nativeKey, 0);
  QApplication::sendEvent(widget, &event);
}

// WithGuiApplication is a base class, so the application exists before any member is built.
class LockScreenTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  LockScreenTest() { host_.host().SetParam("Trade.Password", "Secret1"); }

  // A fixed work area makes the position of the centred window predictable on every machine.
  platform::ScopedWorkArea area_{QRect(0, 0, 1024, 768)};
  testing::SkinnedHost host_;
  platform::RecordingDialogSeam dialogs_;
  // Refers to dialogs_, which therefore has to be declared before it and is destroyed after it.
  platform::ScopedDialogSeam seam_{dialogs_};
};

struct UnlockCase {
  const char* name;
  const char* stored;
  const char* typed;
  bool byEnter;
  bool unlocks;
};

// GoogleTest finds this overload by its name and prints the case's name instead of its bytes.
void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }

class UnlockRule : public LockScreenTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockRule, TrimmedPasswordsOfAnyLengthMatchIgnoringCase) {
  const UnlockCase& c = GetParam();
  // Set before the window is built, since the constructor takes the edit's length limit from the
  // stored password.
  host_.host().SetParam("Trade.Password", c.stored);
  QString left;
  // The callback stands in for the modal run: it acts as the user would, and what it returns is
  // what runModal gives back.
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    QTest::keyClicks(lock.passwordEdit(), QString::fromUtf8(c.typed));
    if (c.byEnter) {
      QTest::keyClick(lock.passwordEdit(), Qt::Key_Return);
    } else {
      lock.unlockButton()->click();
    }
    // Read inside the run, right after the attempt: a rejected password must have been cleared by
    // then.
    left = lock.passwordEdit()->text();
    return lock.modalResult();
  });
  TfrmLockScreen lock;
  EXPECT_EQ(platform::runModal(lock), c.unlocks ? platform::mrOk : platform::mrNone);
  if (c.unlocks) {
    EXPECT_TRUE(dialogs_.requests().empty());
  } else {
    // Exactly one warning is expected, so a second one for the same attempt would fail too.
    EXPECT_THAT(dialogs_.messages(DialogKind::Warning), ElementsAre(kWrongPassword));
    EXPECT_TRUE(left.isEmpty());
  }
}

// TwentyCharacters would be cut to 15 and fail if the limit did not grow. TwentyCharactersOneWrong
// differs only in its last character, so it shows that the whole text is compared. The names
// become parts of the test names and must be unique, without blanks.
INSTANTIATE_TEST_SUITE_P(
    Passwords, UnlockRule,
    ::testing::Values(UnlockCase{"Same", "Secret1", "Secret1", false, true},
                      UnlockCase{"OtherCase", "Secret1", "sECRET1", false, true},
                      UnlockCase{"BlanksTyped", "Secret1", "  Secret1 ", true, true},
                      UnlockCase{"StoredWithBlanks", " Secret1 ", "Secret1", false, true},
                      UnlockCase{"TwentyCharacters", "Abcdefghij0123456789", "abcdefghij0123456789", false, true},
                      UnlockCase{"Shorter", "Secret1", "Secret", false, false},
                      UnlockCase{"InnerBlank", "Secret1", "Sec ret1", true, false},
                      UnlockCase{"Empty", "Secret1", "", false, false},
                      UnlockCase{"TwentyCharactersOneWrong", "abcdefghij0123456789", "abcdefghij012345678X", false,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// At most 15 characters, unless the trader's own password is longer: the lock must be able to end.
TEST_F(LockScreenTest, ThePasswordEditTakesFifteenCharacters) {
  // In the last row the stored text has 22 characters but 20 once trimmed, so 20 of the 23 typed
  // ones are kept. In the first row a password of 7 leaves the limit at 15.
  const struct {
    const char* stored;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Secret1", "abcdefghij0123456789", "abcdefghij01234"},
      {"Secret1", "abcdefghij01234", "abcdefghij01234"},
      {" Abcdefghij0123456789 ", "abcdefghij0123456789xyz", "abcdefghij0123456789"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    host_.host().SetParam("Trade.Password", c.stored);
    // Each row needs its own window, because the limit is not adjusted after construction.
    TfrmLockScreen lock;
    QTest::keyClicks(lock.passwordEdit(), QString::fromUtf8(c.typed));
    EXPECT_EQ(lock.passwordEdit()->text().toStdString(), c.kept);
  }
}

TEST_F(LockScreenTest, ExitEndsTheProcessOnlyOnceTheUserConfirms) {
  int exits = 0;
  // The counter replaces the default action, which would end the test process itself.
  TfrmLockScreen lock([&] { ++exits; });
  // The answers are used in order: the first click is refused, the second confirmed.
  dialogs_.answer({platform::mrCancel, platform::mrOk});
  lock.exitButton()->click();
  EXPECT_EQ(exits, 0);
  lock.exitButton()->click();
  EXPECT_EQ(exits, 1);
  EXPECT_THAT(dialogs_.messages(DialogKind::Question),
              ElementsAre("确认<RED>退出系统</C>吗?", "确认<RED>退出系统</C>吗?"));
}

TEST_F(LockScreenTest, SwallowsSystemKeysWhileOpenAndNeverClosesWithoutThePassword) {
  std::vector<std::string> problems;
  // Collects the reported problems, so that the message about the missing keyboard grab can be
  // checked below.
  platform::setProblemReporter([&](const std::string& text) { problems.push_back(text); });
  std::vector<int> reached;
  bool stillOpen = false;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    // Lives only as long as the callback, which is why its keys are copied to reached before the
    // return.
    KeyProbe probe(*lock.passwordEdit());
    QApplication::processEvents();  // the window is activated and tries to take the keyboard
    press(lock.passwordEdit(), Qt::Key_Meta, Qt::MetaModifier, 0xFFEB);  // left Windows key
    press(lock.passwordEdit(), Qt::Key_Escape, Qt::ControlModifier);
    press(lock.passwordEdit(), Qt::Key_Tab, Qt::AltModifier);
    press(lock.passwordEdit(), Qt::Key_F4, Qt::AltModifier);
    press(lock.passwordEdit(), Qt::Key_Space, Qt::ControlModifier);
    press(lock.passwordEdit(), Qt::Key_Print, Qt::NoModifier);
    press(lock.passwordEdit(), Qt::Key_Meta, Qt::MetaModifier, 0xFFEC);  // right Windows key
    press(lock.passwordEdit(), Qt::Key_Escape, Qt::NoModifier);
    lock.close();  // as a window manager would ask
    stillOpen = lock.isVisible() && lock.modalResult() == platform::mrNone;
    reached = probe.keys;
    // Ends the run without a password, after stillOpen has recorded that nothing before it did.
    return platform::mrOk;
  });
  {
    TfrmLockScreen lock;
    platform::runModal(lock);
    // Without X11 the keyboard cannot be held; the log says so once.
    EXPECT_FALSE(lock.keyboardHeld());
  }
  // Of the eight keys sent only the right Windows key and the plain Escape arrive, in that order.
  EXPECT_THAT(reached, ElementsAre(Qt::Key_Meta, Qt::Key_Escape));
  EXPECT_TRUE(stillOpen);
  // One message only, although both showing and activating the window may try to take the
  // keyboard.
  EXPECT_THAT(problems, ElementsAre(HasSubstr("键盘独占不可用")));

  // Gone, the lock lets every key through again.
  QWidget other;
  other.show();
  KeyProbe probe(other);
  press(&other, Qt::Key_Tab, Qt::AltModifier);
  EXPECT_THAT(probe.keys, ElementsAre(Qt::Key_Tab));
  // The reporter refers to the local vector problems and must be gone before that is.
  platform::setProblemReporter(nullptr);
}

TEST_F(LockScreenTest, ShowsTheResourcePicturesAndSkinColoursOverItsDesignLook) {
  {
    TfrmLockScreen lock;
    // The numbers repeat kWidth and kHeight, so a change of the window's size shows up here.
    EXPECT_EQ(lock.background()->picture(), LockScreenDesignBackground(453, 269));
    EXPECT_EQ(lock.passwordEdit()->frameColor(), platform::clBlack);
  }

  // This host brings its own folder and skin; windows built from here on are to take their look
  // from them.
  testing::SkinnedHost skinned(
      R"(<skins><scheme id="default"><color id="login.common.text" value="$0000FF"/>)"
      R"(<color id="login.edit.frame" value="$00FF00"/></scheme></skins>)");
  const std::filesystem::path resources = skinned.folder() / "Resource";
  std::filesystem::create_directories(resources);
  QImage photo(40, 30, QImage::Format_RGB32);
  photo.fill(QColor(200, 40, 40));
  ASSERT_TRUE(photo.save(QString::fromStdString((resources / "Login_bk.jpg").string()), "JPG"));
  // At 30 pixels wide each of the three cells is 10 wide, so the pixel (2, 12) checked below lies
  // inside a single cell.
  QImage buttons(30, 25, QImage::Format_ARGB32);
  buttons.fill(QColor(0, 0, 255));
  ASSERT_TRUE(buttons.save(QString::fromStdString((resources / "Login_Btn.png").string()), "PNG"));

  TfrmLockScreen lock;
  const QImage background = lock.background()->picture();
  EXPECT_EQ(background.size(), QSize(40, 30));
  // JPEG is lossy, so the red of 200 is only checked to be above 150; the PNG button is compared
  // exactly.
  EXPECT_GT(qRed(background.pixel(20, 15)), 150);
  EXPECT_EQ(lock.passwordEdit()->labelFont().color, 0x0000FFu);
  EXPECT_EQ(lock.passwordEdit()->frameColor(), 0x00FF00u);
  const QImage normal = lock.unlockButton()->stateImage(pbsNormal);
  EXPECT_EQ(normal.pixel(2, 12), qRgb(0, 0, 255));

  // A damaged picture leaves the design background.
  platform::testing::writeBytes(resources / "Login_bk.jpg", "not a picture");
  // The pictures are loaded during construction, so the damaged file needs a new window to be
  // noticed.
  TfrmLockScreen damaged;
  EXPECT_EQ(damaged.background()->picture(), LockScreenDesignBackground(453, 269));
}

TEST_F(LockScreenTest, TheSoftKeyboardTypesIntoThePasswordEdit) {
  host_.host().SetParam("Trade.Password", "pw1");
  QString typed;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    // F4 without Alt passes the key filter, so it still reaches the edit and works its button.
    QTest::keyClick(lock.passwordEdit(), Qt::Key_F4);  // the edit's button
    auto* keyboard = lock.findChild<Tfrm_KeyBoard*>();
    EXPECT_NE(keyboard, nullptr);
    // Both returns of the lambda must have the same type, hence the explicit int.
    if (!keyboard) return int{platform::mrNone};
    EXPECT_TRUE(keyboard->isVisible());
    // Each legend is looked for on both rows, so the test does not depend on which row holds it.
    for (const char* legend : {"p", "w", "1"})
      for (const auto* row : {&keyboard->row1Keys(), &keyboard->letterKeys()})
        for (TLmMoreImage* key : *row)
          if (key->lowerStr() == legend) QTest::mouseClick(key, Qt::LeftButton);
    // Taken before the click, to check the typed text apart from its being accepted.
    typed = lock.passwordEdit()->text();
    lock.unlockButton()->click();
    return lock.modalResult();
  });
  TfrmLockScreen lock;
  EXPECT_EQ(platform::runModal(lock), platform::mrOk);
  EXPECT_EQ(typed, "pw1");
}

// Whether a window is on the screen, not only visible to Qt.
bool onScreen(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isVisible(); }

class ShowLockScreenTest : public LockScreenTest {
 protected:
  ShowLockScreenTest() {
    mainWindow_.setGeometry(0, 0, 800, 600);
    // Must be on screen before the lock opens, otherwise nothing would be there to hide and bring
    // back.
    mainWindow_.show();
  }

  QWidget mainWindow_;
};

TEST_F(ShowLockScreenTest, HidesTheMainWindowForTheWholeLockAndShowsItAgain) {
  int runs = 0;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    ++runs;
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    EXPECT_FALSE(onScreen(mainWindow_));
    EXPECT_TRUE(onScreen(lock));
    EXPECT_TRUE(ScreenLocked());
    // Comes to (285, 249) by integer division.
    EXPECT_EQ(lock.geometry(), QRect((1024 - 453) / 2, (768 - 269) / 2, 453, 269));
    // Should the nested call go ahead, it would enter this callback again and runs would exceed 1.
    ShowLockScreen();  // a second lock while one is open opens nothing
    lock.passwordEdit()->setText("secret1");
    lock.unlockButton()->click();
    return lock.modalResult();
  });
  ShowLockScreen();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(onScreen(mainWindow_));
  EXPECT_FALSE(ScreenLocked());
}

// Every kind of window the program shows: each is out of sight while locked and
// back as it was after; what happens to one meanwhile decides how it comes back.
TEST_F(ShowLockScreenTest, EveryWindowHidesWhileLockedAndComesBackAsItWas) {
  // What happens to a window during the lock: its own show, close or hide, or an order given
  // through setShownAfter.
  enum class Meanwhile { Nothing, Shown, Closed, Hidden, ShownAfterByOrder, HiddenAfterByOrder };
  const auto window = [](Qt::WindowFlags flags) {
    auto w = std::make_unique<platform::Form>();
    w->setWindowFlags(flags);
    return w;
  };
  struct Case {
    const char* what;
    std::unique_ptr<QWidget> window;
    bool shownBefore;
    Meanwhile meanwhile;
    bool shownAfter;
  };
  // The popup is the one window that was shown, is left alone and still does not return. The two
  // hidden ones that come back either asked to be shown or were ordered to be.
  Case cases[] = {
      {"connection-status window", window(Qt::Window | Qt::FramelessWindowHint), true, Meanwhile::Nothing, true},
      {"module form", window(Qt::Window), true, Meanwhile::Nothing, true},
      {"notification", window(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), true,
       Meanwhile::Nothing, true},
      {"hidden form", window(Qt::Window), false, Meanwhile::Nothing, false},
      {"open menu", window(Qt::Popup), true, Meanwhile::Nothing, false},
      {"notification arriving", window(Qt::Tool | Qt::FramelessWindowHint), false, Meanwhile::Shown, true},
      {"arriving and going", window(Qt::Tool | Qt::FramelessWindowHint), false, Meanwhile::Hidden, false},
      {"form closed", window(Qt::Window), true, Meanwhile::Closed, false},
      {"main window told to show", window(Qt::Window), false, Meanwhile::ShownAfterByOrder, true},
      {"main window told to hide", window(Qt::Window), true, Meanwhile::HiddenAfterByOrder, false},
  };
  int left = 40;
  for (Case& c : cases) {
    // Gives each window its own place: the first stands at 70, the next at 100. The final loop
    // counts the same way to find the positions again.
    c.window->setGeometry(left += 30, 50, 300, 200);
    c.window->setVisible(c.shownBefore);
  }
  bool keyboardOnScreen = false;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    // Checked before anything else happens, so a failure here points at the hiding itself and not
    // at a later event.
    for (const Case& c : cases) EXPECT_FALSE(onScreen(*c.window)) << c.what << " at the lock";
    for (Case& c : cases) {
      switch (c.meanwhile) {
        case Meanwhile::Nothing:
          break;
        case Meanwhile::Shown:
          c.window->show();
          break;
        case Meanwhile::Hidden:
          // The show makes the event filter hold the window back, and the hide after it withdraws
          // the wish to be shown, so it stays away after the unlock.
          c.window->show();
          c.window->hide();
          break;
        case Meanwhile::Closed:
          // Closing counts as the window's own wish, so the unlock must not bring it back.
          c.window->close();
          break;
        case Meanwhile::ShownAfterByOrder:
        case Meanwhile::HiddenAfterByOrder:
          // current() is not null here, because the callback runs inside ShowLockScreen.
          THiddenWindows::current()->setShownAfter(c.window.get(), c.meanwhile == Meanwhile::ShownAfterByOrder);
          break;
      }
    }
    // Lets queued events run first, so a window that came up late would be caught by the next
    // check.
    QApplication::processEvents();
    for (const Case& c : cases) EXPECT_FALSE(onScreen(*c.window)) << c.what << " while locked";
    QTest::keyClick(lock.passwordEdit(), Qt::Key_F4);  // the edit's button
    const auto keyboards = lock.findChildren<Tfrm_KeyBoard*>();
    // The keyboard is a child of the lock window, so the filter must let it on screen while other
    // windows wait.
    keyboardOnScreen = keyboards.size() == 1 && onScreen(*keyboards.front());
    lock.passwordEdit()->setText("Secret1");
    lock.unlockButton()->click();
    return lock.modalResult();
  });
  ShowLockScreen();
  EXPECT_TRUE(keyboardOnScreen) << "the lock window's own soft keyboard";
  left = 40;
  for (const Case& c : cases) {
    EXPECT_EQ(onScreen(*c.window), c.shownAfter) << c.what;
    // Qt's own view of the window has to agree with the screen; a window held off screen could
    // otherwise still count as visible.
    EXPECT_EQ(c.window->isVisible(), c.shownAfter) << c.what;
    // Being put out of sight and brought back must not move or resize a window.
    EXPECT_EQ(c.window->geometry(), QRect(left += 30, 50, 300, 200)) << c.what;
  }
  EXPECT_TRUE(onScreen(mainWindow_));
}

// Hiding a modal window must not end its run: the browse window open at the lock is still open after it.
TEST_F(ShowLockScreenTest, AModalWindowKeepsItsRunThroughTheLock) {
  platform::Form browse;
  browse.resize(400, 300);
  bool hiddenWhileLocked = false;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    hiddenWhileLocked = !onScreen(browse);
    lock.passwordEdit()->setText("Secret1");
    lock.unlockButton()->click();
    return lock.modalResult();
  });
  bool shownAfter = false;
  // exec() blocks, so the lock is queued and opens from within the browse window's own event loop,
  // as it would in use.
  QMetaObject::invokeMethod(
      &browse,
      [&] {
        ShowLockScreen();
        shownAfter = onScreen(browse);
        // Ends the browse run only after the lock is over; mrOk from exec() thus means that the
        // lock did not end it first.
        browse.setModalResult(platform::mrOk);
      },
      Qt::QueuedConnection);
  EXPECT_EQ(browse.exec(), platform::mrOk) << "the run ended at the lock";
  EXPECT_TRUE(hiddenWhileLocked);
  EXPECT_TRUE(shownAfter);
}

TEST_F(ShowLockScreenTest, ShowsTheMainWindowAgainWhenTheLockWindowFails) {
  // The body only throws, so the return type has to be written out; it would be deduced as void
  // otherwise.
  platform::ScopedModalRunner runner([](platform::Form&) -> int { throw std::runtime_error("lock window failed"); });
  EXPECT_THROW(ShowLockScreen(), std::runtime_error);
  // The exception leaves through ShowLockScreen's scope, whose destructors bring the windows back
  // and clear the locked state.
  EXPECT_TRUE(onScreen(mainWindow_));
  EXPECT_FALSE(ScreenLocked());
}

}  // namespace
}  // namespace shell
