#pragma once
// The host's notice board: windows register for message ids and receive every
// notice sent or posted with those ids.
#include <cstdint>

#include "runtime/contract/interface.h"
#include "runtime/contract/window_types.h"

namespace rt {

// Ids the system itself sends through the service.
inline constexpr uint32_t MSG_LOGIN_DONE = 0xE001;
inline constexpr uint32_t MSG_SYSTEM_CLOSING = 0xE002;
inline constexpr uint32_t MSG_KEY_FORWARD = 0xE513;
inline constexpr uint32_t MSG_WARE_COMMAND = 0xE514;

struct IMessageService : IInterface {
  static constexpr Guid IID = guid("{1CFA903F-4A0A-4EC8-BD02-F6EACDD8CA2D}");
  virtual void RegisterMessages(WindowHandle handle, const uint32_t* msgs, int32_t count) = 0;  // 3
  virtual void RegisterMessage(WindowHandle handle, uint32_t msg) = 0;                         // 4
  virtual void UnregisterWindow(WindowHandle handle) = 0;                                      // 5
  virtual void Send(uint32_t msg, WParam wParam, LParam lParam) = 0;                           // 6
  virtual void Post(uint32_t msg, WParam wParam, LParam lParam) = 0;                           // 7
  virtual void SendEx(uint32_t msg, WParam wParam, LParam lParam) = 0;                         // 8
  virtual void PostEx(uint32_t msg, WParam wParam, LParam lParam) = 0;                         // 9
};

}  // namespace rt
