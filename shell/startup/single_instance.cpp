#include "shell/startup/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/md5.h"
#include "platform/core/paths.h"

namespace shell {

std::string InstanceMutexName(const std::string& programPath) { return platform::md5Hex(programPath); }

TInstanceMutex::TInstanceMutex(const std::string& folder, const std::string& programPath)
    : fileName_(folder + InstanceMutexName(programPath) + ".lock") {
  fd_ = ::open(fileName_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  owned_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

TInstanceMutex::~TInstanceMutex() {
  if (fd_ < 0) return;
  if (owned_) ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

std::string InstanceMutexFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return platform::withTrailingSeparator(runtime && *runtime ? runtime : "/tmp");
}

}  // namespace shell
