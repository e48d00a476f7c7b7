#pragma once
// The window messages the library's windows exchange through platform
// window handles.
#include <cstdint>

#include "platform/window/window_handle.h"

namespace cashgate {

// A request's log block and message text (WParam: the address of a std::string).
constexpr uint32_t WM_BANKLOG = 0x0400 + 1001;
constexpr uint32_t WM_BANKMSG = 0x0400 + 1002;
// WM_BANKMSG's WParam when the bank list put the picked account into CurBank.
constexpr platform::WParam kBankPicked = 99;
// The system command that starts moving a borderless window by the pointer.
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr platform::WParam SC_DRAGMOVE = 61458;

}  // namespace cashgate
