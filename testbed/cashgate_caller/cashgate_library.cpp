/*
 * Loads the library, resolves its four exports once in the constructor, and turns each call's
 * UTF-8 texts into GBK on the way through the stored pointers.
 */
#include "testbed/cashgate_caller/cashgate_library.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/core/gbk.h"

namespace testbed {
namespace {

template <class Proc>
Proc lookUp(void* library, const char* name) {
  void* address = dlsym(library, name);
  // Failing here, with the name of the export, means a constructed object never holds a null
  // pointer, so the calls need no check.
  if (!address) throw std::runtime_error(std::string("Cashgate.so has no export ") + name);
  return reinterpret_cast<Proc>(address);
}

}  // namespace

CashgateLibrary::CashgateLibrary(const std::filesystem::path& file) {
  // RTLD_NOW makes unresolved symbols fail here rather than in a later call; RTLD_LOCAL keeps the
  // library's symbols from resolving those of libraries loaded later.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error("cannot load " + file.string() + ": " + dlerror());
  open_ = lookUp<cashgate::OpenCashgateProc>(library, "OpenCashgate");
  openEx_ = lookUp<cashgate::OpenCashgateExProc>(library, "OpenCashgateEx");
  setVerify_ = lookUp<cashgate::SetCashgateVerifyProc>(library, "SetCashgateVerify");
  createVerifyWindow_ = lookUp<cashgate::CreateCashgateVerifyWindowProc>(library, "CreateCashgateVerifyWindow");
}

void CashgateLibrary::OpenCashgate(uintptr_t appHandle, const std::string& serverIp, int32_t port,
                                   const std::string& traderId) const {
  // The GBK texts are temporaries that live until the call returns, so the pointers are good only
  // during it.
  open_(appHandle, platform::toGbk(serverIp).c_str(), port, platform::toGbk(traderId).c_str());
}

void CashgateLibrary::OpenCashgateEx(uintptr_t appHandle, const std::string& traderId) const {
  openEx_(appHandle, platform::toGbk(traderId).c_str());
}

void CashgateLibrary::SetCashgateVerify(uintptr_t verifyWnd, const std::string& verifyText) const {
  setVerify_(verifyWnd, platform::toGbk(verifyText).c_str());
}

}  // namespace testbed
