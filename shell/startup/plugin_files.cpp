/*
 * Walks a folder tree depth first and gathers its shared objects into one list; each level is read
 * to its end and sorted before anything is added or entered.
 */
#include "shell/startup/plugin_files.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/gbk.h"
#include "platform/core/paths.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

bool isSharedObject(const fs::path& path) {
  // The system's "*.dll", named for this platform.
  const std::string wanted = platform::asciiLower(platform::localFileName("*.dll")).substr(1);
  const std::string name = platform::asciiLower(path.filename().string());
  // The longer-than test turns away a file whose whole name is the bare suffix.
  return name.size() > wanted.size() && name.ends_with(wanted);
}

void collect(const fs::path& folder, std::vector<std::string>& out) {
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
  std::error_code failed;
  // A folder that cannot be opened gives the end iterator at once; a failing step ends the loop
  // but keeps what was found.
  for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    std::error_code kindFailed;
    // is_directory follows links, so without the symlink test a link to a parent folder would
    // recurse in a circle.
    if (it->is_directory(kindFailed) && !it->is_symlink(kindFailed)) {
      folders.push_back(it->path());
    } else if (it->is_regular_file(kindFailed) && isSharedObject(it->path())) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) out.push_back(file.string());
  for (const fs::path& sub : folders) collect(sub, out);
}

}  // namespace

std::vector<std::string> CollectPluginFiles(const std::string& folder) {
  std::vector<std::string> out;
  collect(fs::path(folder), out);
  return out;
}

}  // namespace shell
