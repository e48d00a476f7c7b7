// Closing the main window and switching the trading mode, through the dialog
// seam: the order of what happens, what is saved in each mode, and how the
// program is started again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/status_pane.h"
#include "platform/core/ini_file.h"
#include "runtime/contract/message_service.h"
#include "shell/main_window/mode_switch.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace shell::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Registers a recording window for the closing message and, when that message arrives, takes a
// copy of the configuration file's text. Comparing the copy with the file after the close shows
// what was written before the message and what after it.
class CloseTest : public MainWindowTest {
 protected:
  CloseTest() {
    messages_.RegisterMessage(closing_.handle(), rt::MSG_SYSTEM_CLOSING);
    closing_.onMessage = [this](uint32_t) { configAtClosing_ = configText(); };
  }
  int closingMessages() const { return static_cast<int>(closing_.got.size()); }

  TRecordingWindow closing_;
  // The start text differs from an empty file, so a message that never came can be told from one
  // sent before anything was written.
  std::string configAtClosing_ = "(not sent)";
};

TEST_F(CloseTest, TheModulesHearOfTheCloseBeforeTheSettingsAreWrittenThenTheProcessEnds) {
  // Set in memory only. The key can reach the file only through a save, which makes it a marker
  // for the moment of writing.
  config().AutoLockScreenFlag = true;
  Tfrm_Main& window = make();
  window.close();
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Question), ElementsAre("确认<RED>退出系统</C>吗?"));
  EXPECT_EQ(closingMessages(), 1);
  EXPECT_THAT(configAtClosing_, Not(HasSubstr("AutoLockScreenFlag"))) << "0xE002 goes out first";
  EXPECT_THAT(configText(), HasSubstr("AutoLockScreenFlag=1"));
  EXPECT_THAT(endCodes_, ElementsAre(0));
  EXPECT_EQ(hotKeys_.keys.count(Tfrm_Main::kHotKeyId), 0u) << "the hot key is given back";
}

TEST_F(CloseTest, CancelKeepsTheWindowAndSendsAndWritesNothing) {
  Tfrm_Main& window = make();
  // Answer 2 declines the question. In the test above no answer is queued and the close goes
  // through.
  dialogs_.answer({2});
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(closingMessages(), 0);
  // The file is missing altogether, so neither creating the window nor the declined close saved
  // anything.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Config.ini"));
  EXPECT_TRUE(endCodes_.empty());
}

TEST_F(CloseTest, WhatIsSavedFollowsTheMode) {
  struct Case {
    const char* name;
    // Runs before the window is made, so the window starts with the mode already in place.
    std::function<void(MainWindowTest&)> setUp;
    std::vector<std::string> written, notWritten;
  };
  const Case cases[] = {
      {"normal", [](MainWindowTest&) {}, {"SingleModeFlag=0", "SingleMarketFlag=0", "LockScreenTime=10"},
       {"DefaultWidth", "ActiveModuleName", "MaxScreenWidth"}},
      {"single-order",
       [](MainWindowTest& t) {
         t.config().SingleModeFlag = true;
         t.config().DefaultLeft = 30;
         t.config().DefaultTop = 40;
         t.config().DefaultWidth = 600;
         t.config().DefaultHeight = 300;
       },
       {"SingleModeFlag=1", "DefaultWidth=600", "DefaultHeight=300", "DefaultLeft=30", "DefaultTop=40"},
       {"ActiveModuleName", "MaxScreenWidth"}},
      {"single-quote",
       [](MainWindowTest& t) {
         t.config().SingleMarketFlag = true;
         t.config().ActiveModuleName = "Quotes";
       },
       {"SingleMarketFlag=1", "ActiveModuleName=Quotes", "MaxScreenLeft=0", "MaxScreenWidth=800", "MaxScreenHeight=600"},
       {"DefaultWidth"}},
      {"started in single-order mode",
       [](MainWindowTest& t) {
         // Here the mode comes from the run parameters. Although SingleModeFlag is also set in
         // memory, neither mode flag may be written, while the window width still is.
         rt::TRunParams params;
         params.Mode = 1;
         t.host_->SetRunParams(params);
         t.config().SingleModeFlag = true;
         t.config().DefaultWidth = 500;
       },
       {"LockScreenTime=10", "DefaultWidth=500"}, {"SingleModeFlag", "SingleMarketFlag"}},
  };
  for (const Case& c : cases) {
    // Without this, keys written by the previous case would still be in the file and could satisfy
    // or break the checks of this one.
    std::filesystem::remove(folder_ / "Config.ini");
    c.setUp(*this);
    make().close();
    for (const std::string& key : c.written) EXPECT_THAT(configText(), HasSubstr(key)) << c.name;
    for (const std::string& key : c.notWritten) EXPECT_THAT(configText(), Not(HasSubstr(key))) << c.name;
    // The mode flags and run parameters would otherwise carry over into the next case. The sizes
    // and the module name are not reset here.
    config().SingleModeFlag = config().SingleMarketFlag = false;
    host_->SetRunParams({});
  }
}

TEST_F(CloseTest, TheModeSwitchFlipsTheFlagAndStartsTheProgramAgainWithoutAClosingMessage) {
  // The mode button shows only when JQ has a module name that isn't blank, so this entry is needed
  // before the window is made.
  config().ShortNameList->add("JQ=Spot");
  Tfrm_Main& window = make();
  TRzStatusPane* button = window.statusBar()->appModePane();
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(button->caption(), "单独下单");

  // The first click is declined and must leave no restart and no file. The second has no queued
  // answer and goes through, so the question is recorded twice.
  dialogs_.answer({2});
  window.pl_AppModeClick();
  EXPECT_TRUE(restarts_.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Config.ini"));

  window.pl_AppModeClick();
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Question),
              ElementsAre("确认切换至<RED>单独下单</C>模式吗?", "确认切换至<RED>单独下单</C>模式吗?"));
  // The flag has to be in the file before the end, since the program started next reads its mode
  // from saved settings and its arguments.
  EXPECT_THAT(configText(), HasSubstr("SingleModeFlag=1"));
  ASSERT_EQ(restarts_.size(), 1u);
  EXPECT_TRUE(restarts_[0].toSingleOrder);
  EXPECT_EQ(restarts_[0].trader, "trader1");
  // The password travels in the restart request, apart from the argument list, which holds only
  // the mode and the trader.
  EXPECT_EQ(restarts_[0].password, "pw 1");
  EXPECT_THAT(endCodes_, ElementsAre(0));
  EXPECT_EQ(closingMessages(), 0) << "nothing else happens before the end";
}

TEST_F(CloseTest, TheModeButtonShowsOnlyWithSpotTradingLoaded) {
  EXPECT_FALSE(make().statusBar()->appModePane()->isVisible());
  config().ShortNameList->add("JQ= ");
  EXPECT_FALSE(make().statusBar()->appModePane()->isVisible()) << "a blank module name";
}

TEST(ModeSwitch, TheNewCommandLineHoldsTheModeAndTheTraderButNoPassword) {
  // A name with a space stays one argument, and a name that itself contains an equals sign is kept
  // whole after User=.
  EXPECT_THAT(ModeSwitchArguments(true, "trader one"), ElementsAre("1", "User=trader one"));
  EXPECT_THAT(ModeSwitchArguments(false, "a=b"), ElementsAre("0", "User=a=b"));
}

}  // namespace
}  // namespace shell::testing
