// The settings dialog: what it shows of the configuration, the lock time
// enabled only with its box, Save putting the values into the configuration
// and into Config.ini at once (a fresh load reads them back), times out of
// range refused, and Escape changing nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include <functional>
#include <string>

#include "controls/bit_btn.h"
#include "controls/numeric_edit.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/window/recording_dialog_seam.h"
#include "runtime/contract/system_config.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/settings/params_action.h"
#include "shell/settings/params_dialog.h"

namespace shell {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using platform::DialogKind;

class ParamsDialogTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  rt::TSystemConfig& config() { return *host_.host().GetSystemConfig(); }

  // Runs the dialog with what the user does in it; the dialog's result.
  int32_t run(const std::function<void(TfrmParams&)>& user) {
    // The callback acts for the user while ShowParamsDialog runs its form. modalResult is read
    // last, so a Save that was refused still gives mrNone.
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmParams&>(form);
      user(dialog);
      return dialog.modalResult();
    });
    return ShowParamsDialog();
  }

  struct LockSettings {
    bool autoLock;
    int minutes;
  };
  // The lock settings as a fresh start of the program reads them.
  LockSettings reloaded() {
    // A second service over the same appPath builds its own configuration, so the values come from
    // disk and not from the one in memory that config() returns.
    TModuleService fresh(THostStart{host_.appPath(), {}, 0, nullptr});
    return {fresh.GetSystemConfig()->AutoLockScreenFlag, fresh.GetSystemConfig()->LockScreenTime};
  }

  testing::SkinnedHost host_;
  platform::RecordingDialogSeam dialogs_;
  // Declared after dialogs_, which it uses: members are destroyed in reverse order, so the
  // recorder outlives its installation.
  platform::ScopedDialogSeam seam_{dialogs_};
};

TEST_F(ParamsDialogTest, ShowsTheConfigurationWithTheTimeEnabledOnlyWithItsBox) {
  struct Case {
    bool autoLock;
    int minutes;
    bool singleMode, singleMarket;
  };
  // The cases have the box both on and off, and each mode flag is set once to show that the mode
  // group stays hidden either way.
  const Case cases[] = {{true, 5, false, false}, {false, 10, true, false}, {true, 30, false, true}};
  for (const Case& c : cases) {
    config().AutoLockScreenFlag = c.autoLock;
    config().LockScreenTime = c.minutes;
    config().SingleModeFlag = c.singleMode;
    config().SingleMarketFlag = c.singleMarket;
    run([&](TfrmParams& dialog) {
      EXPECT_EQ(dialog.titleBarCaption(), "    系统参数");
      EXPECT_EQ(dialog.autoLockBox()->isChecked(), c.autoLock);
      EXPECT_EQ(dialog.lockTimeEdit()->text().toStdString(), std::to_string(c.minutes));
      EXPECT_EQ(dialog.lockTimeEdit()->isEnabled(), c.autoLock);
      EXPECT_FALSE(dialog.modeGroup()->isVisible());
      // A click on the box switches the time at once.
      QTest::mouseClick(dialog.autoLockBox(), Qt::LeftButton, {}, QPoint(6, dialog.autoLockBox()->height() / 2));
      EXPECT_EQ(dialog.autoLockBox()->isChecked(), !c.autoLock);
      EXPECT_EQ(dialog.lockTimeEdit()->isEnabled(), !c.autoLock);
    });
  }
}

TEST_F(ParamsDialogTest, SaveRoundsTheTimeAndWritesItAtOnceLeavingTheModeAlone) {
  struct Case {
    const char* typed;
    int saved;
  };
  // A half goes to the even neighbour, so 2.5 is saved as 2, while 4.6 goes up to 5. 1440, the
  // value a too large time is corrected to, is itself accepted.
  const Case cases[] = {{"5", 5}, {"4.6", 5}, {"2.5", 2}, {"1440", 1440}};
  for (const Case& c : cases) {
    // The start values differ from what Save must leave: the box off and 10 minutes, which no case
    // types. SingleModeFlag is on so that a Save that reset it would show.
    config().AutoLockScreenFlag = false;
    config().LockScreenTime = 10;
    config().SingleModeFlag = true;
    // The recorder keeps messages from case to case; without this ElementsAre would meet the
    // earlier ones as well.
    dialogs_.clear();
    const int32_t result = run([&](TfrmParams& dialog) {
      dialog.autoLockBox()->setChecked(true);
      dialog.lockTimeEdit()->setText(c.typed);
      dialog.saveButton()->click();
    });
    EXPECT_EQ(result, platform::mrOk) << c.typed;
    EXPECT_THAT(dialogs_.messages(DialogKind::Info), ElementsAre("<RED>参数保存成功</C>!"));
    EXPECT_TRUE(config().AutoLockScreenFlag);
    EXPECT_EQ(config().LockScreenTime, c.saved) << c.typed;
    EXPECT_TRUE(config().SingleModeFlag);
    EXPECT_FALSE(config().SingleMarketFlag);
    // Read while the test's own host still exists: Save itself must have written the file, not
    // some later shutdown.
    const LockSettings file = reloaded();
    EXPECT_TRUE(file.autoLock);
    EXPECT_EQ(file.minutes, c.saved) << c.typed;
  }
}

TEST_F(ParamsDialogTest, ATimeThatWouldLockAtOnceOrOverflowIsRefused) {
  struct Case {
    const char* typed;
    const char* corrected;
  };
  const Case cases[] = {{"0", "1"}, {"-3", "1"}, {"99999999", "1440"}};
  for (const Case& c : cases) {
    config().AutoLockScreenFlag = true;
    config().LockScreenTime = 10;
    dialogs_.clear();
    std::string shown;
    const int32_t result = run([&](TfrmParams& dialog) {
      dialog.lockTimeEdit()->setText(c.typed);
      dialog.saveButton()->click();
      shown = dialog.lockTimeEdit()->text().toStdString();
    });
    EXPECT_EQ(result, platform::mrNone) << c.typed;
    EXPECT_EQ(shown, c.corrected);
    EXPECT_THAT(dialogs_.messages(DialogKind::Warning), ElementsAre(HasSubstr("1440")));
    // The correction goes into the edit alone: neither the configuration nor the file may take the
    // 1 or 1440 that the user has not confirmed.
    EXPECT_EQ(config().LockScreenTime, 10);
    EXPECT_EQ(reloaded().minutes, 10);
  }
  // Switched off, the time is not in use and not checked.
  config().AutoLockScreenFlag = false;
  // With the box on, 0 is refused as in the first case above; with it off the same value must not
  // keep the dialog open.
  config().LockScreenTime = 0;
  EXPECT_EQ(run([](TfrmParams& dialog) { dialog.saveButton()->click(); }), platform::mrOk);
}

TEST_F(ParamsDialogTest, EscapeAndExitChangeNothing) {
  config().AutoLockScreenFlag = true;
  config().LockScreenTime = 7;
  for (bool byEscape : {true, false}) {
    const int32_t result = run([&](TfrmParams& dialog) {
      // Both ways out start from changed controls, so the box off and 3 minutes would show up in
      // the configuration if either one saved.
      dialog.autoLockBox()->setChecked(false);
      dialog.lockTimeEdit()->setText("3");
      if (byEscape) {
        // The key goes to the edit, where the user would be typing, so it has to reach the dialog
        // from a child control.
        QTest::keyClick(dialog.lockTimeEdit(), Qt::Key_Escape);
      } else {
        dialog.exitButton()->click();
      }
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_NE(result, platform::mrOk);
    EXPECT_TRUE(config().AutoLockScreenFlag);
    EXPECT_EQ(config().LockScreenTime, 7);
  }
  // Checked after both rounds: no Save has happened, so the file must not have been made at all,
  // not even with the old values.
  EXPECT_FALSE(std::filesystem::exists(host_.folder() / "Config.ini"));
  EXPECT_TRUE(dialogs_.requests().empty());
}

TEST_F(ParamsDialogTest, AConfigurationThatCannotBeWrittenIsNotReportedAsSaved) {
  std::filesystem::create_directories(host_.folder() / "Config.ini");  // a folder where the file must go
  const int32_t result = run([](TfrmParams& dialog) {
    dialog.autoLockBox()->setChecked(true);
    dialog.lockTimeEdit()->setText("15");
    dialog.saveButton()->click();
  });
  // A failed write does not keep the dialog open: the values are taken and it closes with mrOk,
  // and a warning takes the place of the success message.
  EXPECT_EQ(result, platform::mrOk);
  EXPECT_TRUE(dialogs_.messages(DialogKind::Info).empty());
  EXPECT_THAT(dialogs_.messages(DialogKind::Warning), ElementsAre(HasSubstr("未能写入Config.ini")));
  // In force for this run all the same.
  EXPECT_EQ(config().LockScreenTime, 15);
}

TEST_F(ParamsDialogTest, TheActionOpensTheDialogAndIsShownOnlyWhenConfigured) {
  for (bool configured : {false, true}) {
    config().ParamsAction = configured;
    platform::ActionList list;
    TModuleParams params(host_.host(), list);
    EXPECT_EQ(list.find("Params"), &params.Action());
    EXPECT_EQ(params.Action().Caption, "设置");
    EXPECT_EQ(params.Action().Visible, configured);
  }
  config().ParamsAction = true;
  platform::ActionList list;
  TModuleParams params(host_.host(), list);
  int opened = 0;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    // The pointer form of the cast gives null for another form, so opened counts only the settings
    // dialog.
    opened += dynamic_cast<TfrmParams*>(&form) != nullptr;
    return platform::mrNone;
  });
  params.Action().execute();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace shell
