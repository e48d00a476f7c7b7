#pragma once
// The three functions Cashgate.so exports, as a caller resolves them. Texts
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

}  // namespace cashgate
