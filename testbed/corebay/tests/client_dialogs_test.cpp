// Client's start-up with the shell's real windows installed: what a user
// reads when the system module is missing and when the password is wrong.
// The modal runs are answered here, reading the windows as they stand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/bit_btn.h"
#include "controls/html_label.h"
#include "controls/kx_edit.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "runtime/core/sys_log.h"
#include "shell/core/module_service.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/startup/shell_dialog_seam.h"
#include "shell/startup/system_start.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace {

namespace fs = std::filesystem;

// What a message dialog showed, copied before it is confirmed so the tests can check it after the
// start has returned.
struct SeenDialog {
  platform::DialogKind kind;
  std::string caption;
  std::string message;
};

// Runs the start-up in the test's own process against a market server on this machine. Each modal
// window goes to answer() instead of waiting for a user, and what it showed is collected for the
// test to compare.
class ClientDialogsTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ClientDialogsTest() {
    write("Config.ini", platform::toGbk("[System]\r\nAppTitle=交易客户端测试\r\n"));
    write("Modules/Modules.xml", "<Modules/>");
    // The one account the market accepts: pw1 is what answer() types, so a start with any other
    // password is refused first and then succeeds.
    server_.serveLogin(std::make_shared<testbed::MarketLogin>(
        std::vector<testbed::MarketTrader>{{"trader1", "pw1", "F001", "测试会员一", "张三"}}));
    // Written after the server exists, since its port is known only at run time.
    write("Network.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network><Server Kind=\"Trade\" Name=\"交易服务器\">"
                         "<Host IP=\"127.0.0.1\" Port=\"" + std::to_string(server_.port()) + "\"/></Server></Network>");
  }

  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories((folder_ / name).parent_path());
    platform::testing::writeBytes(folder_ / name, bytes);
  }
  // Ends with a slash because start() appends the program name to it directly.
  std::string appPath() const { return folder_.path().string() + "/"; }
  bool start(std::vector<std::string> parameters) {
    return shell::StartSystem(services_, {appPath() + "Client", appPath(), std::move(parameters)}, 0, nullptr);
  }

  // Every message dialog is read and confirmed; the login window, when it
  // comes, gets the right password.
  int answer(platform::Form& form) {
    // Any form that is not a message dialog is taken for the login window below.
    if (auto* dialog = qobject_cast<shell::Tfrm_Dialog*>(&form)) {
      dialogs_.push_back({dialog->kind(), dialog->windowTitle().toStdString(), dialog->message()});
      platform::testing::writeSnapshot(
          platform::testing::render(*dialog),
          std::string("client_dialog_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
      // The click sets the modal result returned next, so the dialog is read and drawn before it.
      dialog->yesOrOkButton()->click();
      return dialog->modalResult();
    }
    const auto* reason = form.findChild<TKxHTMLLabel*>();
    // A hidden or absent label is recorded as an empty text, so the list has one entry for each
    // login window shown.
    loginRefusals_.push_back(reason && reason->isVisible() ? reason->caption() : "");
    // Found by position: edit 1 takes the password and button 0 confirms. Reordering the window's
    // controls breaks this; the user field is left as the start filled it.
    form.findChildren<TKxEdit*>().at(1)->setText("pw1");
    form.findChildren<TKxBitBtn*>().at(0)->click();
    return form.modalResult();
  }

  platform::testing::TempFolder folder_;
  testbed::MarketServer server_;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  shell::TShellDialogSeam realWindows_;
  platform::ScopedDialogSeam seam_{realWindows_};
  // Set up before dialogs_ and loginRefusals_ exist, which holds because no window runs until a
  // test calls start().
  platform::ScopedModalRunner runner_{[this](platform::Form& form) { return answer(form); }};
  std::vector<SeenDialog> dialogs_;
  std::vector<std::string> loginRefusals_;
  // Declared last, so the services are destroyed first, while the loop, the windows and the folder
  // still stand.
  shell::TShellServices services_;
};

TEST_F(ClientDialogsTest, WithoutTheSystemModuleTheUserReadsWhyInAWarningDialog) {
  // Nothing has copied Corebay.so into the folder, so the start fails before any login.
  EXPECT_FALSE(start({"0", "trader1", "pw1"}));
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].kind, platform::DialogKind::Warning);
  EXPECT_EQ(dialogs_[0].caption, "系统提示");
  EXPECT_EQ(dialogs_[0].message, "初始化系统失败!原因:<BR><RED>缺少系统模块,系统无法正常启动!</C>");
}

TEST_F(ClientDialogsTest, AWrongPasswordShowsTheServersTextThenTheLoginWindowAsksAgain) {
  // Must be in place before start(), which looks for the module in the program folder.
  fs::copy_file(COREBAY_PATH, folder_ / "Corebay.so");
  EXPECT_TRUE(start({"0", "trader1", "wrong"}));
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].kind, platform::DialogKind::Warning);
  EXPECT_EQ(dialogs_[0].caption, "系统提示");
  EXPECT_EQ(dialogs_[0].message, "[10001]用户名或密码错误!");
  // Exactly one entry: the login window came once, with the same text as the dialog, and the right
  // password ended the asking.
  EXPECT_THAT(loginRefusals_, ::testing::ElementsAre("[10001]用户名或密码错误!"));
  std::string trader;
  services_.host->GetParam("Trade.TraderID", trader);
  EXPECT_EQ(trader, "trader1");
}

}  // namespace
