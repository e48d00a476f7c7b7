#pragma once
// The functions Cashgate.so exports, as a caller resolves them. Texts
// are zero-terminated GBK and copied at once; window handles are pointer-sized:
// the application window a native window id, the veto window a platform
// window handle.
#include <cstdint>

namespace cashgate {

// Opens the login on exactly this server; returns when the login window, and
// the transfer window a successful login opens, have closed.
using OpenCashgateProc = void (*)(uintptr_t appHandle, const char* serverIp, int32_t port, const char* traderId);
// Opens the login on the servers of Bank.ini.
using OpenCashgateExProc = void (*)(uintptr_t appHandle, const char* traderId);
// Registers the window asked before money moves (0: none) and the warning shown when it refuses.
using SetCashgateVerifyProc = void (*)(uintptr_t verifyWnd, const char* verifyText);
// A window procedure of the caller's: the context it gave, the message and its parameters.
using CashgateWindowProc = intptr_t (*)(void* context, uint32_t msg, intptr_t wParam, intptr_t lParam);
// Makes a window for SetCashgateVerify from a caller's procedure; kNoVerifyWindow
// for a null one or a window it could not make.
using CreateCashgateVerifyWindowProc = uintptr_t (*)(CashgateWindowProc proc, void* context);

// A handle that names no window: registered, it stops every money operation,
// where 0 would switch the veto off.
constexpr uintptr_t kNoVerifyWindow = UINTPTR_MAX;

}  // namespace cashgate
