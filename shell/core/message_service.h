#pragma once
// The application-wide notice board: windows register for message ids, and a
// notice sent or posted with an id reaches every window registered for it,
// once per window, in the order the windows first registered.
#include "runtime/contract/interface_module.h"
#include "runtime/contract/message_service.h"

#include <mutex>
#include <vector>

namespace shell {

class TMessageService : public rt::Implements<rt::TInterfaceModule, rt::IMessageService> {
 public:
  void RegisterMessages(rt::WindowHandle handle, const uint32_t* msgs, int32_t count) override;
  void RegisterMessage(rt::WindowHandle handle, uint32_t msg) override;
  void UnregisterWindow(rt::WindowHandle handle) override;
  void Send(uint32_t msg, rt::WParam wParam, rt::LParam lParam) override;
  void Post(uint32_t msg, rt::WParam wParam, rt::LParam lParam) override;
  void SendEx(uint32_t msg, rt::WParam wParam, rt::LParam lParam) override;
  void PostEx(uint32_t msg, rt::WParam wParam, rt::LParam lParam) override;

  void Clear();

 private:
  struct TMessageItem {
    rt::WindowHandle Handle;
    std::vector<uint32_t> Msgs;  // in registration order; an id may stand twice
  };
  // The windows registered for msg, copied under the lock: delivery happens
  // outside it, so a receiver may change the registrations, and a send from
  // another thread never waits on the main thread while holding the lock.
  std::vector<rt::WindowHandle> targets(uint32_t msg) const;
  // A window that left during a delivery round gets nothing more from it.
  bool registeredFor(rt::WindowHandle handle, uint32_t msg) const;

  mutable std::mutex lock_;
  std::vector<TMessageItem> items_;
};

}  // namespace shell
