#pragma once
// Final files written in a folder the user picks, which may be a folder other
// users write too (a shared sticky folder): its name may hold a link another
// user planted there, to make us write through it into a file of ours or of
// someone else. A link is followed only when the user made it, or the owner
// of the folder it stands in (the rule of the kernel's protected links, kept
// here even where the system does not enforce it); any other is refused,
// never followed. Every writer of such files goes through here.
#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// Why a final file was not written, naming the file, in the trader's words.
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const std::string& text, std::string reason, int errorNumber)
      : std::runtime_error(text), reason_(std::move(reason)), errorNumber_(errorNumber) {}
  // Why, without the file's name: for callers that word the file themselves.
  const std::string& reason() const { return reason_; }
  // What the failed call left in errno; 0 where no call failed (a refused link).
  int errorNumber() const { return errorNumber_; }

 private:
  std::string reason_;
  int errorNumber_;
};

// The file the name leads to: the name itself, or the file that the links
// the user (or the folder's owner) made there lead to. Throws FileWriteError
// for a link another user planted.
std::filesystem::path finalFileTarget(const std::filesystem::path& file);

// Opens the file for appending, made with the mode when it is new, never
// through a planted link. The descriptor; throws FileWriteError.
int openFinalFileForAppend(const std::filesystem::path& file, mode_t mode);

// A file written whole: the writer fills the side file, a new file beside the
// target under a name nobody can guess that already has the target's
// permissions; place() then puts it in the target's place. Readers never see
// half a file, and a write that fails leaves the old file as it was and no
// side file behind.
class ReplacingFile {
 public:
  // Throws FileWriteError.
  explicit ReplacingFile(const std::filesystem::path& file);
  ~ReplacingFile();  // removes the side file unless it was placed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  const std::filesystem::path& side() const { return side_; }
  // Throws FileWriteError.
  void place();

 private:
  const std::filesystem::path file_;
  std::filesystem::path target_;
  std::filesystem::path side_;
  bool placed_ = false;
};

}  // namespace platform
