#include "platform/core/final_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

namespace fs = std::filesystem;

// A chain of links longer than this is refused, as the system refuses a loop.
constexpr int kMostLinks = 8;

[[noreturn]] void fail(const fs::path& file, int error) {
  const std::string reason = std::strerror(error);
  throw FileWriteError("无法写入" + file.string() + ":" + reason, reason, error);
}

[[noreturn]] void failPlanted(const fs::path& file, uid_t owner) {
  const std::string reason = "它是另一用户(uid " + std::to_string(owner) + ")放置的链接";
  throw FileWriteError("未写入" + file.string() + ":" + reason, reason, 0);
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// A link the user made, or the owner of the folder it stands in.
bool trusted(const fs::path& link, uid_t owner) {
  if (owner == ::geteuid()) return true;
  struct stat folder {};
  return ::stat(folderOf(link).c_str(), &folder) == 0 && folder.st_uid == owner;
}

std::string randomSuffix() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) return {};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// The side file beside the target, under a name nobody can guess, made new
// by this call: never an existing file, nor a link someone planted there.
int createSideFile(const fs::path& target, fs::path& side) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string suffix = randomSuffix();
    if (suffix.empty()) return -1;
    side = target;
    side += ".tmp" + suffix;
    const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

fs::path finalFileTarget(const fs::path& file) {
  fs::path current = file;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    if (!trusted(current, status.st_uid)) failPlanted(file, status.st_uid);
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) fail(file, errno);
    target.resize(static_cast<size_t>(length));
    current = folderOf(current) / target;  // an absolute target replaces the folder
  }
  fail(file, ELOOP);
}

int openFinalFileForAppend(const fs::path& file, mode_t mode) {
  const fs::path target = finalFileTarget(file);
  // Not following a link here too: one planted since the look above is refused all the same.
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd >= 0) return fd;
  struct stat status {};
  if (errno == ELOOP && ::lstat(target.c_str(), &status) == 0) failPlanted(file, status.st_uid);
  fail(file, errno);
}

ReplacingFile::ReplacingFile(const fs::path& file) : file_(file), target_(finalFileTarget(file)) {
  struct stat old {};
  const bool existed = ::stat(target_.c_str(), &old) == 0;
  const int fd = createSideFile(target_, side_);
  if (fd < 0) fail(file_, errno);
  // Before any byte goes in, so a private file is never readable by others on the way.
  const bool kept = !existed || ::fchmod(fd, old.st_mode & 07777) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !kept) {
    ::unlink(side_.c_str());
    fail(file_, kept ? errno : error);
  }
}

ReplacingFile::~ReplacingFile() {
  if (!placed_) ::unlink(side_.c_str());
}

void ReplacingFile::place() {
  // A link planted at the name since the look above is replaced, never followed.
  if (::rename(side_.c_str(), target_.c_str()) != 0) fail(file_, errno);
  placed_ = true;
}

}  // namespace platform
