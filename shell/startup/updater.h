#pragma once
// The updater that may sit beside the program: started at start-up, not
// waited for, told who we are so it can replace our files.
#include <string>
#include <vector>

#include "platform/window/window_handle.h"

namespace shell {

inline constexpr const char* kUpdateCode = "R3100";

// Process id, the update code, the application window, the program path.
std::vector<std::string> UpdaterArguments(long processId, platform::WindowHandle window,
                                          const std::string& programPath);
// The updater's file in the program folder (appPath ends in a separator).
std::string UpdaterPath(const std::string& appPath);

}  // namespace shell
