// The main window's status bar and background work with a clock and timers
// the test moves: the connection lights, the news ticker, the automatic lock,
// key forwarding, the hot key, and the host's messages 0x500 to 0xB00.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWindow>
#include <QtTest/QTest>

#include "controls/html_label.h"
#include "controls/marquee_status.h"
#include "controls/panel.h"
#include "controls/status_pane.h"
#include "platform/core/date_time.h"
#include "platform/gui/label.h"
#include "platform/window/action_list.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/records.h"
#include "shell/core/host_messages.h"
#include "shell/core/screen_lock_state.h"
#include "shell/main_window/idle_lock.h"
#include "shell/main_window/module_pages.h"
#include "shell/main_window/news_ticker.h"
#include "shell/main_window/picture_animator.h"
#include "shell/main_window/progress_gauge.h"
#include "shell/main_window/server_lights.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tray_toggle.h"

namespace shell::testing {
namespace {

using ::testing::ElementsAre;

TEST(ServerLights, ALightShowsTrafficOfTheLast200MillisecondsAcrossTheTickWrap) {
  struct Case {
    uint32_t now, lastSend, lastRecv;
    TLsLight light;
  };
  // A time counts while it is less than 200 ms old: 9'801 is 199 ms old at 10'000 and lights,
  // 9'800 is exactly 200 and does not. The age is an unsigned difference, so from 0xFFFF'FFF0 to
  // 30 it is 16 + 30 = 46 ms. In the last case the send is a huge age away and the receive 0xF0 =
  // 240 ms, so neither lights.
  const Case cases[] = {
      {10'000, 9'950, 9'900, llLocalRemote},  // sent 50 ms after a receive: both lit
      {10'000, 9'801, 9'000, llLocal},        {10'000, 9'800, 9'999, llRemote},  // 200 ms is out
      {10'000, 9'000, 9'700, llNone},         {30, 0xFFFF'FFF0, 0, llLocalRemote},  // the tick counter wrapped
      {0xFFFF'FFF0, 20, 0xFFFF'FF00, llNone},
  };
  for (const Case& c : cases) EXPECT_EQ(LightFor(c.now, c.lastSend, c.lastRecv), c.light) << c.now << " " << c.lastSend;
}

// Four groups go into Build(), but only trade_ and report_ switch ShowTray on, and they get the
// two lights. The ids 0 to 3 are what Notice() is called with, so they are not positions in the
// list of lights.
class LightsTest : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  LightsTest() {
    trade_.ID = 0;
    trade_.ShortName = "交易";
    trade_.ShowTray = true;
    market_.ID = 1;
    market_.ShortName = "行情";
    hidden_.ID = 2;
    report_.ID = 3;
    report_.ShortName = "报表";
    report_.ShowTray = true;
    pane_.resize(120, 21);
    lights_.Build({&trade_, &market_, &hidden_, &report_});
    // The clock starts at 100'000, so times of 0 lie far outside the 200 ms and both groups begin
    // without traffic.
    for (rt::TServerItem* item : {&trade_, &report_}) item->LastSendTime = item->LastRecvTime = 0;
  }
  // trade_ is the first group with a light, so its light is at index 0.
  TLmLinkState* tradeLight() { return lights_.lights()[0].light; }

  platform::ManualClock clock_{100'000};
  platform::ScopedClock scopedClock_{clock_};
  platform::testing::FakeTimers timers_;
  QWidget pane_;
  rt::TServerItem trade_, market_, hidden_, report_;
  TServerLights lights_{pane_};
};

TEST_F(LightsTest, OneLabelledLightPerGroupThatShowsInTheTray) {
  market_.ShowTray = false;
  ASSERT_EQ(lights_.lights().size(), 2u);
  EXPECT_EQ(lights_.lights()[0].label->caption(), "交易");
  EXPECT_EQ(lights_.lights()[1].label->caption(), "报表");
  // The light follows its label directly, so a longer name pushes it to the right.
  EXPECT_EQ(tradeLight()->x(), lights_.lights()[0].label->x() + lights_.lights()[0].label->width());
  EXPECT_FALSE(tradeLight()->linked()) << "not connected yet";
}

TEST_F(LightsTest, NoticesLightTheScreensAndTheRefreshTurnsThemOffAgain) {
  int cleared = 0;
  lights_.OnConnected = [&] { ++cleared; };
  trade_.Connected = true;
  lights_.Notice(0, saConnectDone);
  EXPECT_TRUE(tradeLight()->linked());
  EXPECT_EQ(cleared, 1) << "a connected group clears the status text";

  // The receive is stamped 100'000 and the clock then goes to 100'050. LastSendTime is still 0
  // when the notice comes, so the send light can only come from the notice itself, while the
  // receive is 50 ms old and stays lit.
  trade_.LastRecvTime = clock_.tickMs();
  clock_.advance(50);
  lights_.Notice(0, saSent);
  EXPECT_EQ(tradeLight()->lsLight(), llLocalRemote);
  trade_.LastSendTime = clock_.tickMs();
  EXPECT_TRUE(lights_.refreshing());

  // The clock moves first, then the timers let the refresh run and read it. It now stands at
  // 100'230, and after the next step at 100'350, where the send is 300 ms old and goes out as
  // well.
  clock_.advance(180);  // the receive is 230 ms old, the send 180 ms
  timers_.advance(100);
  EXPECT_EQ(tradeLight()->lsLight(), llLocal);
  clock_.advance(120);
  timers_.advance(100);
  EXPECT_EQ(tradeLight()->lsLight(), llNone);
  EXPECT_TRUE(tradeLight()->linked()) << "no traffic: the group's connection state";
  // No notice is sent for the lost connection. The refresh alone has to pick up the changed flag.
  trade_.Connected = false;
  timers_.advance(100);
  EXPECT_FALSE(tradeLight()->linked());

  // Connected is still false here, so the linked light comes from the notice and not from the
  // group's state.
  lights_.Notice(0, saReceived);
  EXPECT_TRUE(tradeLight()->linked()) << "a packet came in";
  EXPECT_EQ(tradeLight()->lsLight(), llRemote);
}

TEST_F(LightsTest, ANoticeForAGroupWithoutALightOnlyStartsTheRefresh) {
  // Group 1 has no light of its own. The notice must not fall on the light at index 1 or on any
  // other, and must not fail either.
  lights_.Notice(1, saReceived);
  EXPECT_EQ(tradeLight()->lsLight(), llNone);
  EXPECT_TRUE(lights_.refreshing());
}

// Drives the ticker over a real marquee, with one page that has a text and three news items. The
// ticker asks for the active page through a function each time, so active_ and the fields of
// frame_ can change while it runs.
class NewsTest : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  NewsTest() {
    frame_.news = "page news";
    news_.items = {{"1", "one"}, {"2", "two"}, {"3", "three"}};
  }
  // What the marquee shows after each of count further items, with B for blinking.
  std::vector<std::string> shows(int count) {
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
      // The step is called directly, without the timers, so each turn of the loop is exactly one
      // item.
      ticker_.ShowNextNews();
      seen.push_back(marquee_.caption() + (marquee_.blinking() ? " B" : ""));
    }
    return seen;
  }

  platform::testing::FakeTimers timers_;
  TRzMarqueeStatus marquee_;
  TFakeFrame frame_{"Quotes", "Quotes"};
  rt::IModuleFrame* active_ = &frame_;
  TFakeNews news_;
  TNewsTicker ticker_{marquee_, [this] { return active_; }};
};

TEST_F(NewsTest, ItemsBlinkInTurnAndThePagesTextComesSteadyBeforeEachRound) {
  ticker_.Start(&news_);
  EXPECT_EQ(marquee_.caption(), "");
  // The first text is the page's own, and the round of three items starts after it. The five steps
  // that follow therefore pass the page's text once more and end on the first item of the second
  // round.
  timers_.advance(1000);  // the first item a second after the start
  EXPECT_EQ(marquee_.caption(), "page news");
  EXPECT_THAT(shows(5), ElementsAre("one B", "two B", "three B", "page news", "one B"));
  // Six texts have been shown by now, which takes in the start of two rounds and so two fetches.
  // News that arrives during a round is seen only in the next one.
  EXPECT_EQ(news_.fetched, 2) << "the list is fetched again before each round";
  marquee_.OnScrollEnd();  // the end of a pass shows the next one
  EXPECT_EQ(marquee_.caption(), "two");
  ticker_.ShowCurrent();
  // The module is given the id "2" of the item on show, not its text "two".
  EXPECT_THAT(news_.shown, ElementsAre("2"));
}

TEST_F(NewsTest, WithoutAPageTextTheItemsFollowRoundAndRound) {
  frame_.news = "";
  ticker_.Start(&news_);
  // Seven steps are two full rounds of three and the first item of a third, so an empty page text
  // must not cost a step or leave the marquee blank between rounds.
  EXPECT_THAT(shows(7), ElementsAre("one B", "two B", "three B", "one B", "two B", "three B", "one B"));
}

TEST_F(NewsTest, AnEmptyListKeepsWhatTheMarqueeShowsAndItsIndexInRange) {
  news_.items.clear();
  frame_.news = "";
  marquee_.setCaption("earlier");
  ticker_.Start(&news_);
  // Each step finds no items and leaves the caption alone, without blinking. Several steps in a
  // row show that the index does not run on while the list is empty.
  EXPECT_THAT(shows(3), ElementsAre("earlier", "earlier", "earlier"));
  // The ticker is not started again, so it must fetch anew after an empty round. With one item the
  // index has to return to 0 each time, which gives "nine" twice.
  news_.items = {{"9", "nine"}};
  EXPECT_THAT(shows(2), ElementsAre("nine B", "nine B"));
}

class IdleLockTest : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  IdleLockTest() { config_.AutoLockScreenFlag = true; }
  // Time passes in steps of one second, the beat at which idle seconds are counted. Activity()
  // does not put the count back to 0, as idle(599) followed by idle(1) still adds up to 600. Only
  // Input() does that.
  void idle(int seconds) {
    lock_.Activity();
    for (int i = 0; i < seconds; ++i) timers_.advance(1000);
  }
  platform::testing::FakeTimers timers_;
  rt::TSystemConfig config_;
  int locks_ = 0;
  TIdleLock lock_{config_, [this] { ++locks_; }};
};

TEST_F(IdleLockTest, LocksAfterTheConfiguredIdleMinutesAndInputStartsTheCountAgain) {
  config_.LockScreenTime = 10;
  // The two stretches make 1198 seconds together, well over the limit of 10 * 60 = 600, so without
  // the input between them the lock would have come. One more second then makes the second stretch
  // exactly 600.
  idle(599);
  lock_.Input();  // a mouse move at second 599
  idle(599);
  EXPECT_EQ(locks_, 0);
  idle(1);
  EXPECT_EQ(locks_, 1);
  // The count goes back to 0 with the lock, so the next one needs a full idle time again.
  EXPECT_EQ(lock_.idleSeconds(), 0);
}

TEST_F(IdleLockTest, ALockTimeOfZeroOrLessTakesTheDefaultInsteadOfLockingAfterASecond) {
  for (int minutes : {0, -5}) {
    config_.LockScreenTime = minutes;
    // Only the counter of the test is cleared. The idle count is already 0 in the second turn
    // because the lock of the first turn cleared it.
    locks_ = 0;
    idle(TIdleLock::kDefaultMinutes * 60 - 1);
    EXPECT_EQ(locks_, 0) << minutes;
    idle(1);
    EXPECT_EQ(locks_, 1) << minutes;
  }
}

TEST_F(IdleLockTest, NothingIsCountedWhileLockedInSingleQuoteModeOrWhenSwitchedOff) {
  // The limit is one minute, so each stretch of 120 seconds would lock if it were counted.
  config_.LockScreenTime = 1;
  {
    // The screen counts as locked until this object goes out of scope. The inner block ends it
    // before the next case, so that each reason not to count is tested alone.
    const TScreenLockedScope locked;
    idle(120);
  }
  config_.SingleMarketFlag = true;
  idle(120);
  // Single-quote mode is switched off again, so that the last stretch rests on AutoLockScreenFlag
  // alone.
  config_.SingleMarketFlag = false;
  config_.AutoLockScreenFlag = false;
  idle(120);
  EXPECT_EQ(locks_, 0);
  EXPECT_EQ(lock_.idleSeconds(), 0);
}

class StatusTest : public MainWindowTest {
 protected:
  TFakeFrame quotes_{"Quotes", "Quotes"};
};

TEST_F(StatusTest, AKeyPressReachesTheModulesAsItsVirtualKeyAndRestartsTheIdleCount) {
  config().AutoLockScreenFlag = true;
  Tfrm_Main& window = make();
  TRecordingWindow receiver;
  // Forwarded keys go only to windows registered for this message, so the receiver has to be
  // registered before the first key.
  messages_.RegisterMessage(receiver.handle(), rt::MSG_KEY_FORWARD);
  window.idleLock()->Activity();
  timers_.advance(3000);
  EXPECT_EQ(window.idleLock()->idleSeconds(), 3);
  // The keys are sent to the native window handle, not to a widget, so they take the way of real
  // input and the window sees them wherever the focus is.
  QTest::keyPress(window.windowHandle(), Qt::Key_F5);
  QTest::keyPress(window.windowHandle(), Qt::Key_A, Qt::AltModifier);  // Alt goes down first
  std::vector<platform::WParam> keys;
  for (const auto& got : receiver.got) keys.push_back(got.wParam);
  // These are virtual-key codes, not Qt's key values: 0x74 is F5, 0x12 is Alt and 0x41 is A. Alt
  // counts as a key press of its own, which makes three messages out of two calls.
  EXPECT_THAT(keys, ElementsAre(0x74, 0x12, 0x41));
  EXPECT_EQ(receiver.got[0].lParam & 0xFFFF, 1) << "repeat count";
  EXPECT_NE(receiver.got[2].lParam & (1 << 29), 0) << "Alt held";
  EXPECT_EQ(window.idleLock()->idleSeconds(), 0);
}

TEST_F(StatusTest, TheHotKeyHidesToTheTrayAndBackButNotWhileLocked) {
  // A HotKey of 0 means none is configured. It must be set before make(), as the window registers
  // its key while it is created.
  config().HotKey = 0;
  Tfrm_Main& window = make();
  ASSERT_EQ(hotKeys_.keys.count(Tfrm_Main::kHotKeyId), 1u);
  const auto& key = hotKeys_.keys.at(Tfrm_Main::kHotKeyId);
  EXPECT_EQ(key.modifiers, platform::hkControl);
  EXPECT_EQ(key.key, 123) << "Ctrl+F12 without a configured key";
  {
    // The key stays registered while the screen is locked, but pressing it does nothing. Otherwise
    // it would hide or bring back the window behind the lock.
    const TScreenLockedScope locked;
    hotKeys_.press(Tfrm_Main::kHotKeyId);
    EXPECT_FALSE(window.tray()->trayOn());
  }
  hotKeys_.press(Tfrm_Main::kHotKeyId);
  EXPECT_TRUE(window.tray()->trayOn());
  hotKeys_.press(Tfrm_Main::kHotKeyId);
  EXPECT_FALSE(window.tray()->trayOn());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(StatusTest, TheClockShowsTheServerTimeAndTheActivePagesTradingState) {
  quotes_.state = " 开市 ";
  add(&quotes_);
  // The host's time is set before make(), so the bar shows it from the start without a timer
  // having to fire. The state's blanks are trimmed before it follows the time.
  host_->SetTradeDateTime(platform::EncodeDateTime({2026, 3, 4, 9, 30, 5, 0}));
  Tfrm_Main& window = make();
  EXPECT_EQ(window.statusBar()->tradeDatePane()->caption(), "09:30:05 交易状态:开市");
  EXPECT_THAT(window.statusBar()->traderPane()->caption(), ::testing::EndsWith("trader1 结算日:2026-03-04"));
  // The text is measured in the pane's own font, since its width differs from font to font. The
  // pane has to grow with the text and not keep a fixed width.
  const QFontMetrics metrics(window.statusBar()->tradeDatePane()->textFont().toQFont());
  EXPECT_GE(window.statusBar()->tradeDatePane()->width(),
            metrics.horizontalAdvance(QStringLiteral("09:30:05 交易状态:开市"))) << "never cut";
}

TEST_F(StatusTest, HostMessagesDriveTheStatusBarAndTheWindow) {
  platform::Action lock;
  lock.Name = "LockScreen";
  int runs = 0;
  lock.OnExecute = [&] { ++runs; };
  actions_->GetActionList()->add(lock);
  config().SingleMarketFlag = true;
  Tfrm_Main& window = make();
  // Single-quote mode creates the window with its status bar hidden. It is shown by hand because a
  // child of a hidden widget never reports itself visible, and the progress area is checked that
  // way below.
  window.statusBar()->setVisible(true);

  const std::string error = "交易服务器断开,请检查网络连接!";
  // The message carries only the address of the string. That works because sendMessage() handles
  // it before it returns; a posted message would be read later, perhaps after the string is gone.
  platform::sendMessage(window.handle(), WM_HOST_STATUSTEXT, reinterpret_cast<platform::WParam>(&error), 1);
  EXPECT_EQ(window.statusBar()->errorText()->caption(), " 09:30:00 " + error);
  EXPECT_EQ(window.statusBar()->errorText()->textFont().color, platform::clRed);
  const std::string blank = "  ";
  platform::sendMessage(window.handle(), WM_HOST_STATUSTEXT, reinterpret_cast<platform::WParam>(&blank), 0);
  EXPECT_EQ(window.statusBar()->errorText()->caption(), " 09:30:00 " + error) << "a blank text changes nothing";

  // The position is the second value, 4 here. A position of 0 ends the progress and hides its area
  // again.
  platform::sendMessage(window.handle(), WM_HOST_PROGRESS, 10, 4);
  EXPECT_TRUE(window.statusBar()->progressArea()->isVisible());
  EXPECT_EQ(window.statusBar()->progress()->position(), 4);
  platform::sendMessage(window.handle(), WM_HOST_PROGRESS, 10, 0);
  EXPECT_FALSE(window.statusBar()->progressArea()->isVisible());

  platform::postMessage(window.handle(), WM_HOST_NEWMESSAGE, 0, 0);
  // A posted message waits in the loop, so nothing has happened until the pending work is run.
  loop_.processPending();
  EXPECT_TRUE(window.statusBar()->messageAnimator()->running());

  // The name is carried by postTextMessage(), as the message is handled later. "lockscreen" finds
  // the action named LockScreen, so names are compared without regard to case.
  platform::postTextMessage(window.handle(), WM_HOST_RUNACTION, "lockscreen", 0);
  loop_.processPending();
  EXPECT_EQ(runs, 1);

  // These bounds are the reference for both checks below: a value that is neither 0 nor 1 must
  // leave them alone, and switching full screen off must bring them back exactly.
  const QRect before = window.geometry();
  platform::sendMessage(window.handle(), WM_HOST_MAXSCREEN, 0, 5);
  EXPECT_EQ(window.geometry(), before) << "neither on nor off";
  platform::sendMessage(window.handle(), WM_HOST_MAXSCREEN, 0, 1);
  EXPECT_EQ(window.geometry(), kWorkArea);
  EXPECT_FALSE(window.titlePanel()->isVisible());
  platform::sendMessage(window.handle(), WM_HOST_MAXSCREEN, 0, 0);
  EXPECT_EQ(window.geometry(), before);
  EXPECT_TRUE(window.titlePanel()->isVisible());

  // The first message changes only the window's height, and the second has the present size
  // written to Config.ini. The file is read back to see that 300 got there.
  platform::sendMessage(window.handle(), WM_HOST_SCREENTITLE, 300, 2);
  EXPECT_EQ(window.height(), 300);
  platform::sendMessage(window.handle(), WM_HOST_SCREENTITLE, 0, 1);
  EXPECT_THAT(configText(), ::testing::HasSubstr("MaxScreenHeight=300"));
}

}  // namespace
}  // namespace shell::testing
