#pragma once
// The window messages by which the host and the network service reach the
// main window. A text travels as the address of a std::string in WParam.
#include <cstdint>

namespace shell {

inline constexpr uint32_t WM_HOST_SERVERSTATE = 0x500;
inline constexpr uint32_t WM_HOST_STATUSTEXT = 0x600;
inline constexpr uint32_t WM_HOST_PROGRESS = 0x700;
inline constexpr uint32_t WM_HOST_NEWMESSAGE = 0x800;
inline constexpr uint32_t WM_HOST_RUNACTION = 0x900;
inline constexpr uint32_t WM_HOST_MAXSCREEN = 0xA00;
inline constexpr uint32_t WM_HOST_SCREENTITLE = 0xB00;

}  // namespace shell
