#pragma once
// Base classes of the objects that implement interfaces. Reference counting
// does nothing (AddRef and Release answer -1): the owner frees the object.
//
//   class TMyModule : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleCommand> {
//     void GetModuleName(std::string& name) override { name = "My"; }
//     ...
//   };
#include <cstdint>
#include <functional>
#include <tuple>

#include "runtime/contract/interface.h"
#include "runtime/contract/window_types.h"
#include "runtime/core/thread.h"

namespace rt {

// An object with an optional message window (none unless a descendant adopts one).
class TInterfaceModule {
 public:
  TInterfaceModule() = default;
  virtual ~TInterfaceModule();
  TInterfaceModule(const TInterfaceModule&) = delete;
  TInterfaceModule& operator=(const TInterfaceModule&) = delete;

  // Messages delivered to the adopted window. Only objects with a window get any.
  virtual void HandleMessage(TMessage& message) {}
  WindowHandle Handle() const { return handle_; }

 protected:
  // The interface answering iid, or nullptr. QueryInterface goes through here.
  virtual void* FindInterface(const Guid& iid) { return nullptr; }
  // Keeps a window made for this object; release runs when the object goes.
  void AdoptWindow(WindowHandle handle, std::function<void(WindowHandle)> release);

 private:
  WindowHandle handle_ = 0;
  std::function<void(WindowHandle)> releaseWindow_;
};

// The same over a thread, without a window.
class TInterfaceThread : public TThread {
 protected:
  virtual void* FindInterface(const Guid& iid) { return nullptr; }
};

// Implements IInterface for Base plus the listed interfaces. The first listed
// interface stands for the object when asked for IInterface, unless Base
// already answers that.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
  static_assert(sizeof...(Interfaces) > 0);
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

 public:
  using Base::Base;

  int32_t QueryInterface(const Guid& iid, void** out) override {
    void* found = FindInterface(iid);
    if (out != nullptr) *out = found;
    return found != nullptr ? S_OK : E_NOINTERFACE;
  }
  int32_t AddRef() override { return -1; }
  int32_t Release() override { return -1; }

 protected:
  void* FindInterface(const Guid& iid) override {
    if (void* found = Base::FindInterface(iid)) return found;
    void* found = nullptr;
    ((found == nullptr && iid == Interfaces::IID ? (found = static_cast<Interfaces*>(this)) : nullptr), ...);
    if (found == nullptr && iid == IInterface::IID) found = static_cast<IInterface*>(static_cast<First*>(this));
    return found;
  }
};

}  // namespace rt
