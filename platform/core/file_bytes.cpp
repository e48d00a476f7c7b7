#include "file_bytes.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  // A link stays a link: the file it points to is the one replaced, and the
  // new file keeps the old one's permissions.
  const std::filesystem::path file = std::filesystem::exists(path, ec) ? std::filesystem::canonical(path, ec) : path;
  if (ec) return false;
  const std::filesystem::file_status old = std::filesystem::status(file, ec);
  // Unique per process and write, so two writers of one file never share it.
  static std::atomic<unsigned> writes{0};
  std::filesystem::path temporary = file;
  temporary += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(writes++);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  if (std::filesystem::exists(old)) std::filesystem::permissions(temporary, old.permissions(), ec);
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace platform
