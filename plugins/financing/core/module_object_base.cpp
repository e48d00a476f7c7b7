/*
 * Gives the module object a window on demand. HiddenWindow repacks what it receives as an
 * rt::TMessage, passes it to the owner's WndProc and returns the Result left there.
 */
#include "plugins/financing/core/module_object_base.h"

#include "platform/window/window_handle.h"

namespace loanwell {
namespace {

class HiddenWindow final : public platform::MessageReceiver {
 public:
  explicit HiddenWindow(TInterfaceModule& owner) : owner_(owner) {}
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    rt::TMessage message{msg, static_cast<rt::WParam>(wParam), lParam, 0};
    owner_.WndProc(message);
    return message.Result;
  }

 private:
  TInterfaceModule& owner_;
};

}  // namespace

rt::WindowHandle TInterfaceModule::GetHandle() {
  if (Handle() == 0) {
    auto* window = new HiddenWindow(*this);
    // The lambda becomes the window's owner: running it deletes the HiddenWindow, so nothing else
    // may delete it.
    AdoptWindow(window->handle(), [window](rt::WindowHandle) { delete window; });
  }
  return Handle();
}

void TInterfaceModule::WndProc(rt::TMessage& message) {
  if (message.Msg >= kFirstModuleMessage && message.Msg <= kLastModuleMessage) HandleMessage(message);
}

}  // namespace loanwell
