// "Modules/Modules.xml": the module list the loader walks at start-up, after
// the system module (the loader tests' fixture) has been bound. The list is
// what is fuzzed: the check that loads each module in a process of its own
// runs a program that always answers that it loads, so an input costs one
// short process and not one sanitized checker.
#include <cstddef>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/support/scratch_folder.h"
#include "platform/window/recording_dialog_seam.h"
#include "shell/core/module_service.h"
#include "shell/startup/module_loader.h"

namespace {

std::string appPath() { return fuzz::scratchFolder().string() + "/"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::copy_file(FUZZ_SYSTEM_MODULE, fuzz::scratchFolder() / "Corebay.so");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeScratchFile("Modules/Modules.xml", std::string_view(reinterpret_cast<const char*>(data), size));
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam seam(dialogs);
  shell::TModuleService host(shell::THostStart{appPath(), {}, 0, nullptr});
  shell::TModuleLoader loader(host, appPath(), {"/bin/true", std::chrono::seconds(10)});
  try {
    loader.LoadModules(appPath() + "Modules/");
  } catch (const std::exception&) {
    // A list the loader refuses ends start-up with its reason.
  }
  return 0;
}
