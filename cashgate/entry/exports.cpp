// The exports of Cashgate.so. Nothing may leave them as an exception:
// the caller is a C program as far as the library knows.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "cashgate/core/day_log.h"
#include "cashgate/entry/application_host.h"
#include "cashgate/entry/caller_window.h"
#include "cashgate/entry/host_verify.h"
#include "cashgate/entry/main_thread_wake.h"
#include "cashgate/entry/open_cashgate.h"
#include "cashgate/forms/application_window.h"
#include "platform/core/gbk.h"

#define CASHGATE_EXPORT __attribute__((visibility("default")))

namespace {

// A null pointer becomes an empty string, so the exports accept null for their texts.
std::string copied(const char* gbk) { return gbk ? platform::fromGbk(gbk) : std::string(); }

// Swallows a failed log write: it is called from catch handlers and outside any try block, where
// nothing else would stop the exception.
void logged(const std::string& text) {
  try {
    cashgate::WriteLog(text);
  } catch (const std::exception&) {
    // Nowhere left to tell.
  }
}

void openWindows(const char* what, uintptr_t appHandle, const std::function<void()>& open) {
  try {
    // Comes before EnsureApplication, which would otherwise make the application on whichever
    // thread called.
    if (!cashgate::OnApplicationThread()) {
      logged(std::string(what) + " -> 调用来自界面线程以外的线程, 未打开窗口");
      return;
    }
    if (!cashgate::EnsureApplication()) {
      logged(std::string(what) + " -> 调用程序的应用对象不能显示窗口");
      return;
    }
    // Made after the application, because it looks up this thread's event dispatcher and does
    // nothing without one. It lives until RunLibraryWindows has returned, so windows that outlive
    // open() still get their wake-ups, and an exception ends the forwarding too.
    const cashgate::MainThreadWakeUps wakeUps;
    cashgate::SetApplicationWindow(appHandle);
    open();
    cashgate::RunLibraryWindows();
  } catch (const std::exception& error) {
    logged(std::string(what) + " -> " + error.what());
  }
}

}  // namespace

extern "C" {

CASHGATE_EXPORT void OpenCashgate(uintptr_t appHandle, const char* serverIp, int32_t port, const char* traderId) {
  const std::string ip = copied(serverIp), trader = copied(traderId);
  // Capturing by reference is enough: openWindows runs the function, if at all, before it returns.
  openWindows("OpenCashgate", appHandle, [&] { cashgate::OpenCashgateLogin(ip, port, trader); });
}

CASHGATE_EXPORT void OpenCashgateEx(uintptr_t appHandle, const char* traderId) {
  const std::string trader = copied(traderId);
  openWindows("OpenCashgateEx", appHandle, [&] { cashgate::OpenCashgateLoginEx(trader); });
}

CASHGATE_EXPORT void SetCashgateVerify(uintptr_t verifyWnd, const char* verifyText) {
  cashgate::SetVerifyWindow(verifyWnd, copied(verifyText));
}

// Never 0: a caller that registers what it got without looking must not
// switch the veto off.
CASHGATE_EXPORT uintptr_t CreateCashgateVerifyWindow(cashgate::CashgateWindowProc proc, void* context) {
  // Tested here because MakeCallerWindow requires a function: its window would call a null one at
  // the first message.
  if (!proc) {
    logged("CreateCashgateVerifyWindow -> 确认函数为空, 未建立确认窗口; 以返回值登记后资金操作一律不进行");
    return cashgate::kNoVerifyWindow;
  }
  try {
    return cashgate::MakeCallerWindow(proc, context);
  } catch (const std::exception& error) {
    logged(std::string("CreateCashgateVerifyWindow -> ") + error.what());
    return cashgate::kNoVerifyWindow;
  }
}
}
