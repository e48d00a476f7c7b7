#pragma once
// The plug-in's module object "Plugin.RZ": the host's notices reach it through
// its hidden window.
#include <functional>
#include <string>

#include "plugins/financing/core/module_object_base.h"
#include "runtime/contract/module_interfaces.h"

namespace rt {
struct IMessageService;
}

namespace loanwell {

inline constexpr const char* kPluginModuleName = "Plugin.RZ";
// The notices the window subscribes to, in this order; 0xE002: the host closes.
inline constexpr uint32_t kSubscribedMessages[] = {0xE001, 0xE002, 0xE50C, 0xE50D, 0xE50E};

class TModuleMesseage : public rt::Implements<TInterfaceModule, rt::IModule> {
 public:
  // onLoginDone runs on 0xE001, onClosing on 0xE002; 0xE50A and 0xE50B go
  // on through messages.
  TModuleMesseage(std::function<void()> onLoginDone, std::function<void()> onClosing, rt::IMessageService* messages);

  void GetModuleName(std::string& name) override { name = kPluginModuleName; }
  void HandleMessage(rt::TMessage& message) override;

 private:
  std::function<void()> onLoginDone_;
  std::function<void()> onClosing_;
  rt::IMessageService* messages_;
};

}  // namespace loanwell
