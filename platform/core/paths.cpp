/*
 * Finds the folders of the running program and of a loaded module, and adapts folder and file
 * names. Both folder lookups end in folderOf, so a folder that is found ends with "/" and can take
 * a file name directly. Filesystem errors come back as empty text or false, not as exceptions.
 */
#include "paths.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <system_error>

#include "platform/core/gbk.h"

namespace platform {
namespace {

std::string folderOf(const std::filesystem::path& file) {
  return withTrailingSeparator(file.parent_path().string());
}

}  // namespace

std::string programPath() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

std::string programFolder() { return folderOf(programPath()); }

std::string moduleFolder(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (address == nullptr || dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
      map == nullptr)
    return {};
  // The program itself has no name in the loader's list.
  if (map->l_name == nullptr || *map->l_name == '\0') return programFolder();
  std::error_code ec;
  // canonical follows symbolic links, so the answer is the folder of the real file, not of a link
  // to it.
  std::filesystem::path file = std::filesystem::canonical(map->l_name, ec);
  return ec ? std::string() : folderOf(file);
}

std::string withTrailingSeparator(std::string_view folder) {
  std::string text(folder);
  if (!text.empty() && text.back() != '/') text += '/';
  return text;
}

bool forceDirectories(std::string_view folder) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder), ec);
  // The check decides, not the creation: an existing folder gives true, a plain file of that name
  // false.
  return std::filesystem::is_directory(std::filesystem::path(folder), ec);
}

bool isPlainName(std::string_view name) {
  // The length 3 is needed: without it the view would stop at the NUL and not search for it.
  return name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string localFileName(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c == '\\') c = '/';
  const std::string lower = asciiLower(text);
  auto endsWith = [&](std::string_view suffix) {
    return lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  // Only the suffix test uses the lower-case copy, so "Sub\Trade.DLL" becomes "Sub/Trade.so" with
  // its case kept.
  if (endsWith(".dll")) return text.substr(0, text.size() - 4) + ".so";
  if (endsWith(".exe")) return text.substr(0, text.size() - 4);
  return text;
}

}  // namespace platform
