#include "platform/core/user_only_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/final_file.h"

namespace platform {

std::FILE* openUserOnlyForAppend(const std::filesystem::path& file) {
  const int fd = openFinalFileForAppend(file, 0600);
  struct stat status {};
  // A log written before, or by a program that made it readable by all.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
    (void)::fchmod(fd, status.st_mode & 0700);
  std::FILE* stream = ::fdopen(fd, "ab");
  if (!stream) {
    const int error = errno;
    ::close(fd);
    throw FileWriteError("无法写入" + file.string(), {}, error);
  }
  return stream;
}

}  // namespace platform
