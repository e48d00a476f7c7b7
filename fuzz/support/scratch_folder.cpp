/*
 * Hands out one temporary folder, made on the first request and shared by later ones, and writes
 * input files into it; the static Folder's destructor removes the whole tree when the process
 * exits normally.
 */
#include "fuzz/support/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fuzz {
namespace {

struct Folder {
  std::filesystem::path path;
  Folder() {
    // mkdtemp replaces the six X in place, so the pattern must be a writable string and holds the
    // real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::filesystem::path& scratchFolder() {
  static const Folder folder;
  return folder.path;
}

std::filesystem::path writeScratchFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path file = scratchFolder() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test brings out a write error that would otherwise stay hidden in the
  // stream's buffer.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace fuzz
