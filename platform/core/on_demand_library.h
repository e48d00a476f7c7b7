#pragma once
// A shared library that a rarely used feature needs, loaded on the feature's
// first use rather than with the program: what it brings in costs neither
// start-up time nor memory until then.
#include <mutex>
#include <string>

namespace platform {

class OnDemandLibrary {
 public:
  // A bare file name is looked for in the folder of our own libraries.
  explicit OnDemandLibrary(std::string file);
  OnDemandLibrary(const OnDemandLibrary&) = delete;
  OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

  // The library's C function of that name, loading the library on the first
  // call; it stays loaded. Throws std::runtime_error naming the library, or
  // the function, and the reason. A call after a failure tries again.
  template <class Function>
  Function* function(const char* name) {
    return reinterpret_cast<Function*>(address(name));
  }

 private:
  void* address(const char* name);

  const std::string file_;
  std::mutex mutex_;
  void* handle_ = nullptr;
};

}  // namespace platform
