#include "platform/core/user_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::FILE* openUserOnlyForAppend(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  struct stat status {};
  // A log written before, or by a program that made it readable by all.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
    (void)::fchmod(fd, status.st_mode & 0700);
  std::FILE* stream = ::fdopen(fd, "ab");
  if (!stream) ::close(fd);
  return stream;
}

}  // namespace platform
