#pragma once
// The library's plain message boxes: the same box with the arguments in two
// orders, as the windows call it. The windows pass "系统提示" and
// MB_ICONINFORMATION or MB_ICONERROR (platform/window/dialog_seam.h).
#include <cstdint>
#include <string>

namespace cashgate {

int32_t MessageBoxTC(const std::string& text, const std::string& caption, int32_t flags);
int32_t MessageBoxTF(const std::string& text, int32_t flags, const std::string& caption);

}  // namespace cashgate
