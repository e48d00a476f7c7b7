/*
 * Finds the application folder once and keeps it for later calls, with a mutex around the shared
 * path.
 */
#include "cashgate/core/app_path.h"

#include <dlfcn.h>

#include <mutex>
#include <system_error>

namespace cashgate {
namespace {

std::mutex pathMutex;
std::filesystem::path configured;

std::filesystem::path libraryFolder() {
  Dl_info info{};
  // The address of a function in this code leads dladdr to the file it was loaded from.
  if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) && info.dli_fname) {
    return std::filesystem::absolute(info.dli_fname).parent_path();
  }
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path appPath() {
  std::lock_guard lock(pathMutex);
  // Setting an empty folder therefore brings back the lookup at the next call.
  if (configured.empty()) configured = libraryFolder();
  return configured;
}

void setAppPath(std::filesystem::path folder) {
  std::lock_guard lock(pathMutex);
  configured = std::move(folder);
}

std::filesystem::path logPath() {
  std::filesystem::path folder = appPath() / "logs";
  std::error_code ignored;  // a folder that cannot be made shows when a log is written
  std::filesystem::create_directory(folder, ignored);
  return folder;
}

}  // namespace cashgate
