/*
 * Ties an adopted window to its object, releasing it on replacement or destruction.
 */
#include "runtime/contract/interface_module.h"

#include <utility>

namespace rt {

TInterfaceModule::~TInterfaceModule() {
  if (handle_ != 0 && releaseWindow_) releaseWindow_(handle_);
}

void TInterfaceModule::AdoptWindow(WindowHandle handle, std::function<void(WindowHandle)> release) {
  // Must run before the assignments, which overwrite the old handle and its callback.
  if (handle_ != 0 && releaseWindow_) releaseWindow_(handle_);
  handle_ = handle;
  releaseWindow_ = std::move(release);
}

}  // namespace rt
