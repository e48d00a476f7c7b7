#include "platform/core/user_only_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool isUserOnlyFolder(std::string folder) {
  // "link/" would name the folder the link points to.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  struct stat status {};
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & 077) == 0;
}

bool makeUserOnlyFolder(const std::string& folder) {
  ::mkdir(folder.c_str(), 0700);  // one that exists is checked all the same
  return isUserOnlyFolder(folder);
}

}  // namespace platform
