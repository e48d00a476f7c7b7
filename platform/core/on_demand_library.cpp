#include "on_demand_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// Our libraries share one folder. dlopen would search a bare name by the run
// path of its caller, and under a sanitizer that caller is the sanitizer's
// runtime, which knows nothing of our folder: so name the file in full.
std::string besideOurLibraries(const std::string& file) {
  if (file.find('/') != std::string::npos) return file;
  Dl_info self{};
  if (::dladdr(reinterpret_cast<void*>(&besideOurLibraries), &self) == 0 || !self.dli_fname) return file;
  const std::string_view path(self.dli_fname);
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return file;
  return std::string(path.substr(0, slash + 1)) + file;
}

}  // namespace

OnDemandLibrary::OnDemandLibrary(std::string file) : file_(std::move(file)) {}

void* OnDemandLibrary::address(const char* name) {
  std::lock_guard lock(mutex_);
  if (!handle_) {
    handle_ = ::dlopen(besideOurLibraries(file_).c_str(), RTLD_NOW | RTLD_LOCAL);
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
