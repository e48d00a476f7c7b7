// The caller's veto as the transfer window asks it before money moves.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/requests.h"
#include "cashgate/entry/host_verify.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "testbed/cashgate_caller/cashgate_library.h"
#include "testbed/cashgate_caller/veto_window.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/fund_server.h"

namespace cashgate {
namespace {

using testbed::VetoWindow;

class HostVerifyTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  HostVerifyTest() {
    // The veto is asked inside an open call, where the library's loop runs.
    if (!platform::mainLoopInstalled()) loop.emplace();
    setAppPath(folder.path());
    fund.script("90005", [](const testbed::FundRequest&) {
      return std::vector{testbed::FundAction::send(testbed::textPacket("90005", {"Ret"}, {{"0"}}))};
    });
    bankUnit().LoginInfo = {"127.0.0.1", fund.port(), "T001", "", 2000};
  }
  ~HostVerifyTest() override {
    library.SetCashgateVerify(0, "");
    bankUnit().MoneyClient.Disconnect();
    setAppPath({});
  }

  // A transfer out as the transfer window makes it: asked first, sent only on go.
  bool transferOut() {
    if (!CheckCashgateVerify(kTransferWindow)) return false;
    TCashgate request;
    return request.Execute();
  }

  static constexpr platform::WindowHandle kTransferWindow = 4711;
  struct InstalledLoop {
    platform::TestMainLoop loop;
    platform::ScopedMainLoop use{loop};
  };
  std::optional<InstalledLoop> loop;
  platform::testing::TempFolder folder;
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs{dialogs};
  testbed::FundServer fund;
  testbed::CashgateLibrary library{CASHGATE_LIBRARY};
};

TEST_F(HostVerifyTest, TheCallersAnswerDecides) {
  struct Case {
    const char* name;
    std::optional<VetoWindow::Answer> window;  // none registered
    bool goesOn;
  } cases[] = {
      {"no window", std::nullopt, true},
      {"go", VetoWindow::Answer::Go, true},
      {"stop", VetoWindow::Answer::Stop, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    const size_t sent = fund.requests().size();
    std::unique_ptr<VetoWindow> veto;
    if (c.window) {
      veto = std::make_unique<VetoWindow>(*c.window);
      library.SetCashgateVerify(veto->handle(), "主程序不允许出金");
    }
    EXPECT_EQ(transferOut(), c.goesOn);
    EXPECT_EQ(fund.requests().size() - sent, c.goesOn ? 1u : 0u);
    if (veto) {
      EXPECT_EQ(veto->questions(), std::vector<platform::WindowHandle>{kTransferWindow});
    }
    const auto shown = dialogs.requests();
    if (c.goesOn) {
      EXPECT_TRUE(shown.empty() || shown.back().title != "警告");
    } else {
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.back().title, "警告");
      EXPECT_EQ(shown.back().text, "主程序不允许出金");
      EXPECT_EQ(shown.back().number, platform::MB_ICONWARNING | platform::MB_TOPMOST);
    }
    library.SetCashgateVerify(0, "");
  }
}

TEST_F(HostVerifyTest, RegisteringNoWindowSwitchesTheVetoOff) {
  VetoWindow veto(VetoWindow::Answer::Stop);
  library.SetCashgateVerify(veto.handle(), "停");
  library.SetCashgateVerify(0, "停");
  EXPECT_TRUE(CheckCashgateVerify(kTransferWindow));
  EXPECT_TRUE(veto.questions().empty());
}

TEST_F(HostVerifyTest, AWindowThatIsGoneLetsTheOperationGoOn) {
  auto veto = std::make_unique<VetoWindow>(VetoWindow::Answer::Stop);
  library.SetCashgateVerify(veto->handle(), "停");
  veto.reset();
  EXPECT_TRUE(CheckCashgateVerify(kTransferWindow));
}

TEST_F(HostVerifyTest, TheWarningIsCopiedWhenRegistered) {
  VetoWindow veto(VetoWindow::Answer::Stop);
  char text[32];
  std::strcpy(text, "\xB2\xBB\xD4\xCA\xD0\xED");  // "不允许" in GBK, as a caller hands it over
  // The export itself, with the caller's buffer.
  library.setCashgateVerifyExport()(veto.handle(), text);
  std::memset(text, 'x', sizeof text - 1);
  EXPECT_FALSE(CheckCashgateVerify(kTransferWindow));
  EXPECT_EQ(dialogs.requests().back().text, "不允许");
}

}  // namespace
}  // namespace cashgate
