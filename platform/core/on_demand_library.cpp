#include "on_demand_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace platform {

OnDemandLibrary::OnDemandLibrary(std::string file) : file_(std::move(file)) {}

void* OnDemandLibrary::address(const char* name) {
  std::lock_guard lock(mutex_);
  if (!handle_) {
    handle_ = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* reason = ::dlerror();
      throw std::runtime_error("cannot load " + file_ + ": " + (reason ? reason : "no reason given"));
    }
  }
  void* found = ::dlsym(handle_, name);
  if (!found) throw std::runtime_error("cannot find " + std::string(name) + " in " + file_);
  return found;
}

}  // namespace platform
