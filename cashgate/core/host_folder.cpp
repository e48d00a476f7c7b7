/*
 * Keeps the folder that the library reads its host files from, with the program's own folder as
 * the default. Both functions take the mutex, and HostFolder returns a copy, so a caller never
 * holds a reference to the guarded string.
 */
#include "cashgate/core/host_folder.h"

#include <mutex>

#include "platform/core/paths.h"

namespace cashgate {
namespace {

std::mutex folderMutex;
std::string configured;

}  // namespace

std::string HostFolder() {
  std::lock_guard lock(folderMutex);
  return configured.empty() ? platform::programFolder() : configured;
}

void setHostFolder(std::string folder) {
  std::lock_guard lock(folderMutex);
  configured = platform::withTrailingSeparator(folder);
}

}  // namespace cashgate
