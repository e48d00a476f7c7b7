#pragma once
// The single-instance mark: a lock file named by the MD5 of the program's
// full path. A second instance finds it held and starts all the same; the mark
// only tells the updater and other tools that the program runs.
#include <string>

namespace shell {

// 32 upper-case hexadecimal digits of the MD5 of the path's bytes.
std::string InstanceMutexName(const std::string& programPath);

class TInstanceMutex {
 public:
  // folder: where the lock file lives, ending in a separator.
  TInstanceMutex(const std::string& folder, const std::string& programPath);
  ~TInstanceMutex();  // releases the lock
  TInstanceMutex(const TInstanceMutex&) = delete;
  TInstanceMutex& operator=(const TInstanceMutex&) = delete;

  // False when another instance holds it (or the file could not be made).
  bool Owned() const { return owned_; }
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  int fd_ = -1;
  bool owned_ = false;
};

// The folder for the lock file: the user's runtime folder, else /tmp.
std::string InstanceMutexFolder();

}  // namespace shell
