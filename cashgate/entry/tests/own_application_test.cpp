// A caller without a Qt application: the library makes one on the caller's
// thread at the first call. The test drives the windows from the library's
// own main loop, as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "cashgate/core/bank_unit.h"
#include "cashgate/login/tests/login_test_support.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/loop/main_loop.h"
#include "testbed/cashgate_caller/cashgate_library.h"
#include "testbed/fund/login_answers.h"

namespace cashgate {
namespace {

TEST(OwnApplication, ACallerWithoutQtGetsTheLibrarysApplicationOnItsThread) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  testing::LibraryFolder folder;
  testbed::FundServer fund;
  testbed::answerLogins(fund, "");
  folder.writeIni(testing::bankIni());
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs(dialogs);
  const testbed::CashgateLibrary library(CASHGATE_LIBRARY);

  std::atomic<bool> onCallersThread{false}, loggedIn{false}, transferClosed{false};
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<platform::TimerId> timer{0};
  // Once the library's loop is there, a timer on it plays the trader.
  std::thread driver([&] {
    for (int i = 0; i < 1000 && !platform::mainLoopInstalled(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(platform::mainLoopInstalled());
    auto started = std::make_shared<QElapsedTimer>();
    timer = platform::mainLoop().startTimer(20, [&, started] {
      if (!started->isValid()) started->start();
      QWidget* front = QApplication::activeModalWidget();
      if (started->elapsed() > 10000) {
        if (front) front->close();
        return;
      }
      if (!front) return;
      if (front->objectName() == "frmLoginMoney" && !loggedIn.exchange(true)) {
        onCallersThread = std::this_thread::get_id() == caller && QThread::currentThread() == qApp->thread();
        front->findChild<TKxEdit*>("txtPass")->setText("1");
        QTimer::singleShot(0, front, [front] { front->findChild<TKxButton*>("btnOk")->click(); });
      } else if (front->objectName() == "frmCashgate") {
        transferClosed = true;
        front->close();
      }
    });
  });
  library.OpenCashgate(0, "127.0.0.1", fund.port(), "T001");
  driver.join();
  if (timer) platform::mainLoop().stopTimer(timer);

  ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
  EXPECT_TRUE(onCallersThread);
  EXPECT_TRUE(transferClosed);
  EXPECT_EQ(fund.requests("90001").size(), 1u);  // the transfer window asks for its parameters after it
  EXPECT_EQ(bankUnit().BankListData.recordCount(), 2);
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("粘贴(&P)")) << "Qt's own texts";
}

}  // namespace
}  // namespace cashgate
