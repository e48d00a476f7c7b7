// Cashgate.so opened through its exports, as an outside program opens it.
#include <gtest/gtest.h>

#include <QApplication>

#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/login/login_money.h"
#include "cashgate/login/tests/login_test_support.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/net/tcp_listener.h"
#include "testbed/cashgate_caller/cashgate_library.h"
#include "testbed/fund/login_answers.h"

namespace cashgate {
namespace {

using testing::ModalScript;

// The two servers tell the login paths apart: listed stands behind the second entry of the server
// list, system behind the [system] section, so the one that receives request 90001 shows which way
// the library went.
class ExportsTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ExportsTest() {
    testbed::answerLogins(listed, "");
    testbed::answerLogins(system, "");
    // The bank list lives in bankUnit(), outside the fixture, so rows from an earlier login are
    // dropped here and a later record count speaks for this test alone.
    bankUnit().BankListData.close();
  }

  // Logs in with the password once the login window is ready, then closes the transfer window.
  void logInWith(const std::string& password, bool waitForHostCheck, bool* listOffered = nullptr) {
    // The script has to be started before the export is called, because the open call returns only
    // once its windows are closed.
    script
        .then(
            "frmLoginMoney",
            [=](QWidget& window) {
              if (listOffered) *listOffered = !window.findChild<TKxButton*>("btnSet")->isHidden();
              window.findChild<TKxEdit*>("txtPass")->setText(QString::fromStdString(password));
              window.findChild<TKxButton*>("btnOk")->click();
            },
            [=] {
              // Without the wait the window counts as ready at once. With it, the front window
              // must be the login window and its host check must have been made and have stopped,
              // so the click comes after the check's result.
              auto* login = qobject_cast<TfrmLoginMoney*>(QApplication::activeModalWidget());
              return !waitForHostCheck || (login && login->hostCheck() && !login->hostCheck()->Running());
            })
        .then("frmCashgate", [](QWidget& transfer) { transfer.close(); });
    script.start();
  }

  // The first server has a port where nobody answers and the second is the live one, so reaching
  // listed needs the host check. The parameter hides the member called system in this function.
  std::string systemAndList(const std::string& system) const {
    return testing::bankIni(system + "[MoneyServer]\r\nCount=2\r\n[MoneyServer1]\r\nServerName=甲\r\nServerIP=127.0.0.1\r\nPort=" +
                            std::to_string(closed) + "\r\n[MoneyServer2]\r\nServerName=乙\r\nServerIP=127.0.0.1\r\nPort=" +
                            std::to_string(listed.port()) + "\r\n");
  }
  // Ends inside [system], so a key appended to it, such as SetButtonVisible=0, still belongs to
  // that section.
  std::string systemServer() const { return "[system]\r\nHost=127.0.0.1\r\nPort=" + std::to_string(system.port()) + "\r\n"; }

  testing::LibraryFolder folder;
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs{dialogs};
  testbed::FundServer listed, system;
  // The temporary listener is gone after this line, which leaves a port nobody listens on.
  const uint16_t closed = platform::TcpListener().port();
  testbed::CashgateLibrary library{CASHGATE_LIBRARY};
  ModalScript script;
};

TEST_F(ExportsTest, OpenCashgateExLogsInOnTheLiveServerTheHostCheckFound) {
  folder.writeIni(systemAndList(systemServer()));
  bool listOffered = false;
  logInWith("888888", true, &listOffered);
  library.OpenCashgateEx(0, "T001");
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(listOffered);
  ASSERT_EQ(listed.requests("90001").size(), 1u);
  EXPECT_TRUE(system.requests().empty());
  EXPECT_EQ(bankUnit().BankListData.recordCount(), 2);
  EXPECT_EQ(CurBank().LoginPwd, "888888");
}

TEST_F(ExportsTest, OpenCashgateLogsInOnExactlyTheServerItNames) {
  folder.writeIni(systemAndList(systemServer()));
  bool listOffered = true;
  // Starts as the opposite of the expected value, so the check below also proves that the script
  // wrote it.
  logInWith("1", false, &listOffered);
  library.OpenCashgate(0, "127.0.0.1", listed.port(), "T001");
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(listOffered);
  EXPECT_EQ(listed.requests("90001").size(), 1u);
  EXPECT_TRUE(system.requests().empty());
}

TEST_F(ExportsTest, OpenCashgateExWithoutTheServerListLogsInOnTheSystemServer) {
  folder.writeIni(systemAndList(systemServer() + "SetButtonVisible=0\r\n"));
  bool listOffered = true;
  logInWith("1", false, &listOffered);
  library.OpenCashgateEx(0, "T001");
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(listOffered);
  EXPECT_EQ(system.requests("90001").size(), 1u);
  EXPECT_TRUE(listed.requests().empty());
}

}  // namespace
}  // namespace cashgate
