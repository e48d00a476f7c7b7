// The caller's veto as the transfer window asks it before money moves.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

#include "cashgate/core/bank_unit.h"
#include "cashgate/core/requests.h"
#include "cashgate/core/window_messages.h"
#include "cashgate/entry/host_verify.h"
#include "cashgate/login/tests/login_test_support.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/copy_data.h"
#include "testbed/cashgate_caller/cashgate_library.h"
#include "testbed/cashgate_caller/veto_window.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/fund_server.h"

namespace cashgate {
namespace {

using testbed::VetoWindow;

// The transfer window as the veto sees it: the log blocks sent to it.
class TransferWindowStandIn : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    if (msg == WM_BANKLOG) logged.push_back({*reinterpret_cast<const std::string*>(wParam), static_cast<int>(lParam)});
    return 0;
  }
  std::vector<std::pair<std::string, int>> logged;  // block and level
};

// A veto as a C host gives it: a function and its context.
struct CAnswer {
  intptr_t answer = 0;
  std::vector<platform::WindowHandle> questions;
};
intptr_t answerFromC(void* context, uint32_t msg, intptr_t wParam, intptr_t lParam) {
  auto* veto = static_cast<CAnswer*>(context);
  const auto* data = reinterpret_cast<const platform::CopyDataStruct*>(lParam);
  if (msg != platform::WM_COPYDATA || !data || data->dwData != kVerifyRequest) return 0;
  veto->questions.push_back(static_cast<platform::WindowHandle>(wParam));
  return veto->answer;
}

class HostVerifyTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  HostVerifyTest() {
    // The veto is asked inside an open call, where the library's loop runs.
    if (!platform::mainLoopInstalled()) loop.emplace();
    fund.script("90005", [](const testbed::FundRequest&) {
      return std::vector{testbed::FundAction::send(testbed::textPacket("90005", {"Ret"}, {{"0"}}))};
    });
    bankUnit().LoginInfo = {"127.0.0.1", fund.port(), "T001", "", 2000};
  }
  ~HostVerifyTest() override {
    library.SetCashgateVerify(0, "");
    bankUnit().MoneyClient.Disconnect();
  }

  // A transfer out as the transfer window makes it: asked first, sent only on go.
  bool transferOut() {
    if (!CheckCashgateVerify(transferWindow.handle())) return false;
    TCashgate request;
    return request.Execute();
  }

  struct InstalledLoop {
    platform::TestMainLoop loop;
    platform::ScopedMainLoop use{loop};
  };
  std::optional<InstalledLoop> loop;
  testing::LibraryFolder folder;  // its day log
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs{dialogs};
  testbed::FundServer fund;
  testbed::CashgateLibrary library{CASHGATE_LIBRARY};
  TransferWindowStandIn transferWindow;
};

TEST_F(HostVerifyTest, TheCallersAnswerDecides) {
  enum class Veto { None, PlatformWindow, CFunction, NullCFunction, GoneWindow, NeverAWindow };
  struct Case {
    const char* name;
    Veto veto;
    intptr_t answer;  // what the caller answers
    bool goesOn;
    bool asked;
    std::string warning;  // the box under "警告"; empty for none
  } cases[] = {
      {"no window", Veto::None, 0, true, false, ""},
      {"window: go", Veto::PlatformWindow, 0, true, true, ""},
      {"window: stop", Veto::PlatformWindow, 1, false, true, "主程序不允许出金"},
      {"C function: go", Veto::CFunction, 0, true, true, ""},
      {"C function: stop", Veto::CFunction, 1, false, true, "主程序不允许出金"},
      {"a window that is gone", Veto::GoneWindow, 0, false, false, kUnreachableVerifyText},
      {"a handle that never was a window", Veto::NeverAWindow, 0, false, false, kUnreachableVerifyText},
      // What the library gives for a null function never switches the veto off.
      {"a null C function", Veto::NullCFunction, 0, false, false, kUnreachableVerifyText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    transferWindow.logged.clear();
    const size_t sent = fund.requests().size();
    std::unique_ptr<VetoWindow> window;
    CAnswer cAnswer{c.answer, {}};
    platform::WindowHandle registered = 0;
    switch (c.veto) {
      case Veto::None: break;
      case Veto::PlatformWindow:
        window = std::make_unique<VetoWindow>(c.answer ? VetoWindow::Answer::Stop : VetoWindow::Answer::Go);
        registered = window->handle();
        break;
      case Veto::CFunction: registered = library.CreateCashgateVerifyWindow(answerFromC, &cAnswer); break;
      case Veto::NullCFunction: registered = library.CreateCashgateVerifyWindow(nullptr, nullptr); break;
      case Veto::GoneWindow: registered = VetoWindow().handle(); break;
      case Veto::NeverAWindow: registered = 0x7FFF0001; break;
    }
    ASSERT_EQ(registered == 0, c.veto == Veto::None);
    library.SetCashgateVerify(registered, "主程序不允许出金");

    EXPECT_EQ(transferOut(), c.goesOn);
    EXPECT_EQ(fund.requests().size() - sent, c.goesOn ? 1u : 0u);
    const std::vector<platform::WindowHandle> asked =
        c.asked ? std::vector{transferWindow.handle()} : std::vector<platform::WindowHandle>{};
    if (window) {
      EXPECT_EQ(window->questions(), asked);
    }
    if (c.veto == Veto::CFunction) {
      EXPECT_EQ(cAnswer.questions, asked);
    }
    std::vector<std::string> warnings;
    for (const auto& shown : dialogs.requests()) {
      if (shown.title != "警告") continue;
      warnings.push_back(shown.text);
      EXPECT_EQ(shown.number, platform::MB_ICONWARNING | platform::MB_TOPMOST);
    }
    EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector{c.warning});
    // Only a veto nobody could give is written to the window's log, in red, and to the day log.
    const bool unreachable = c.warning == kUnreachableVerifyText;
    ASSERT_EQ(transferWindow.logged.size(), unreachable ? 1u : 0u);
    if (unreachable) {
      EXPECT_EQ(transferWindow.logged[0].first.rfind(kUnreachableVerifyText, 0), 0u) << transferWindow.logged[0].first;
      EXPECT_EQ(transferWindow.logged[0].second, 1);
      EXPECT_NE(folder.dayLog().find("CheckCashgateVerify -> " + transferWindow.logged[0].first), std::string::npos) << folder.dayLog();
    }
    library.SetCashgateVerify(0, "");
  }
}

TEST_F(HostVerifyTest, ANullFunctionIsRefusedWhereTheCallerSeesIt) {
  EXPECT_EQ(library.CreateCashgateVerifyWindow(nullptr, nullptr), kNoVerifyWindow);
  EXPECT_NE(folder.dayLog().find("CreateCashgateVerifyWindow -> 确认函数为空, 未建立确认窗口"), std::string::npos)
      << folder.dayLog();
}

TEST_F(HostVerifyTest, RegisteringNoWindowSwitchesTheVetoOff) {
  VetoWindow veto(VetoWindow::Answer::Stop);
  library.SetCashgateVerify(veto.handle(), "停");
  library.SetCashgateVerify(0, "停");
  EXPECT_TRUE(CheckCashgateVerify(transferWindow.handle()));
  EXPECT_TRUE(veto.questions().empty());
}

TEST_F(HostVerifyTest, TheWarningIsCopiedWhenRegistered) {
  VetoWindow veto(VetoWindow::Answer::Stop);
  char text[32];
  std::strcpy(text, "\xB2\xBB\xD4\xCA\xD0\xED");  // "不允许" in GBK, as a caller hands it over
  // The export itself, with the caller's buffer.
  library.setCashgateVerifyExport()(veto.handle(), text);
  std::memset(text, 'x', sizeof text - 1);
  EXPECT_FALSE(CheckCashgateVerify(transferWindow.handle()));
  EXPECT_EQ(dialogs.requests().back().text, "不允许");
}

}  // namespace
}  // namespace cashgate
