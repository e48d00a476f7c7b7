#pragma once
// The live processes that have a file mapped, such as a module that a check
// is still loading: seen from /proc, so the test finds them whoever their
// parent is now.
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform::testing {

inline std::vector<pid_t> processesMapping(const std::filesystem::path& file) {
  std::vector<pid_t> found;
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", none)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream maps(entry.path() / "maps");
    for (std::string line; std::getline(maps, line);) {
      if (line.size() >= file.string().size() && line.ends_with(file.string())) {
        found.push_back(static_cast<pid_t>(std::stol(name)));
        break;
      }
    }
  }
  return found;
}

}  // namespace platform::testing
