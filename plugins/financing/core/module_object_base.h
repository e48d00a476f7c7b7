#pragma once
// The base of the plug-in's module object: interfaces without reference
// counting, and a hidden message window, made when first asked for, whose
// notices 0xE001 to 0xEFFF go to HandleMessage.
#include "runtime/contract/interface_module.h"

namespace loanwell {

inline constexpr uint32_t kFirstModuleMessage = 0xE001;
inline constexpr uint32_t kLastModuleMessage = 0xEFFF;

class TInterfaceModule : public rt::TInterfaceModule {
 public:
  // Makes the window on the first call (on the main thread); it lives as long as the object.
  rt::WindowHandle GetHandle();
  // A message that reached the window: the module's range goes to
  // HandleMessage, anything else is left with result 0.
  void WndProc(rt::TMessage& message);
};

}  // namespace loanwell
