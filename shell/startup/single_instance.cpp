/*
 * Marks a running program with an exclusive flock on a file named after its path. The kernel ties
 * the lock to the open descriptor, so it also goes when the process dies, and a left-over file
 * does no harm.
 */
#include "shell/startup/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/md5.h"
#include "platform/core/paths.h"
#include "platform/core/problem_report.h"
#include "platform/core/user_only_folder.h"

namespace shell {

std::string InstanceMutexName(const std::string& programPath) { return platform::md5Hex(programPath); }

TInstanceMutex::TInstanceMutex(const std::string& folder, const std::string& programPath) {
  if (folder.empty()) return;
  fileName_ = folder + InstanceMutexName(programPath) + ".lock";
  fd_ = ::open(fileName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // LOCK_NB makes a held lock fail at once instead of blocking the start. The descriptor stays
  // open even then, and the destructor closes it.
  owned_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

TInstanceMutex::~TInstanceMutex() {
  if (fd_ < 0) return;
  if (owned_) ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

std::string InstanceMutexFolder(const char* runtimeFolder, const std::string& sharedFolder) {
  if (runtimeFolder && *runtimeFolder && platform::isUserOnlyFolder(runtimeFolder))
    return platform::withTrailingSeparator(runtimeFolder);
  // The effective user id keeps users apart in the shared folder: user 1000 gets "Client-1000".
  const std::string own = platform::withTrailingSeparator(sharedFolder) + "Client-" + std::to_string(::geteuid());
  if (platform::makeUserOnlyFolder(own)) return platform::withTrailingSeparator(own);
  platform::reportProblem("单实例标记未建立: " + own + "不是本用户独有的文件夹");
  return {};
}

}  // namespace shell
