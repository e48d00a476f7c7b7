#pragma once
// The single-instance mark: a lock file named by the MD5 of the program's
// full path. A second instance finds it held and starts all the same; the mark
// only tells the updater and other tools that the program runs. It lives in a
// folder of the user's alone, so no other user can hold it or plant a link
// where it is made.
#include <string>

namespace shell {

// 32 upper-case hexadecimal digits of the MD5 of the path's bytes.
std::string InstanceMutexName(const std::string& programPath);

class TInstanceMutex {
 public:
  // folder: where the lock file lives, ending in a separator; empty: there is
  // no safe place, and the mark is not made. A link where the file goes is
  // never followed.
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

// The folder for the lock file, ending in a separator: the user's runtime
// folder when it is the user's alone, else "Client-<uid>" in the shared
// folder, made for the user alone. Empty, and reported, when neither will do.
std::string InstanceMutexFolder(const char* runtimeFolder, const std::string& sharedFolder);

}  // namespace shell
