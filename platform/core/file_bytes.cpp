#include "file_bytes.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

std::string randomSuffix() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) return {};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// The side file beside the target, under a name nobody can guess, made new
// by this call: never an existing file, nor a link someone planted there.
// -1 when it cannot be made.
int createSideFile(const std::filesystem::path& file, std::filesystem::path& side) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string suffix = randomSuffix();
    if (suffix.empty()) return -1;
    side = file;
    side += ".tmp" + suffix;
    const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

}  // namespace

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
  std::filesystem::path side;
  const int fd = createSideFile(file, side);
  if (fd < 0) return false;
  // The permissions go on before the bytes, so a private file is never readable by others on the way.
  const bool kept = !std::filesystem::exists(old) || ::fchmod(fd, static_cast<mode_t>(old.permissions()) & 07777) == 0;
  const bool written = kept && writeAll(fd, bytes);
  if (::close(fd) != 0 || !written) {
    std::filesystem::remove(side, ec);
    return false;
  }
  std::filesystem::rename(side, file, ec);
  if (ec) {
    std::filesystem::remove(side, ec);
    return false;
  }
  return true;
}

}  // namespace platform
