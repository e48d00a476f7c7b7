/*
 * Builds the updater's arguments and path as plain strings and starts nothing; the path is simply
 * joined, so appPath must end in a slash.
 */
#include "shell/startup/updater.h"

#include "platform/core/paths.h"

namespace shell {

std::vector<std::string> UpdaterArguments(long processId, platform::WindowHandle window,
                                          const std::string& programPath) {
  return {std::to_string(processId), kUpdateCode, std::to_string(window), programPath};
}

std::string UpdaterPath(const std::string& appPath) { return appPath + platform::localFileName("Update.exe"); }

}  // namespace shell
