#pragma once
// The library's own folder: Bank.ini, the day log and the request logs live there.
#include <filesystem>

namespace cashgate {

// Folder of the library file (not of the calling program), unless set.
std::filesystem::path appPath();
// Points the library at another folder (an installation's or a test's).
void setAppPath(std::filesystem::path folder);
// appPath() / "logs", created (one level) when missing.
std::filesystem::path logPath();

}  // namespace cashgate
