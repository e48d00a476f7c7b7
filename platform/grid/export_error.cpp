/*
 * Runs a write and rewords its failure as an ExportError carrying a Chinese reason.
 * wordExportErrors sorts the exceptions by type and takes an error number from those that carry
 * one; writeFailureReason then looks at the target, its folder and the disk before it falls back
 * on that number. The state found on disk thus wins over the number, which may be 0.
 */
#include "platform/grid/export_error.h"

#include "platform/core/final_file.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <optional>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string quotedName(const fs::path& path) { return "[" + path.string() + "]"; }

// The reasons an error number gives that the trader can act on.
std::optional<std::string> reasonOfErrorNumber(int errorNumber, const fs::path& folder) {
  switch (errorNumber) {
    case ENOENT: return "文件夹" + quotedName(folder) + "不存在";
    case ENOTDIR: return quotedName(folder) + "不是文件夹";
    case EACCES:
    case EPERM: return "没有在文件夹" + quotedName(folder) + "中写文件的权限";
    case EROFS: return "磁盘是只读的";
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case EISDIR: return "已有同名的文件夹";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "文件的链接一层套一层,太多了";
    case EMFILE:
    case ENFILE: return "同时打开的文件太多";
    case ENOMEM: return "内存不足";
    // A number without wording gives nothing, so that writeFailureReason can show the number
    // itself.
    default: return std::nullopt;
  }
}

}  // namespace

// The checks run from the most specific to the most general, and the first that matches gives the
// sentence. The file system queries take an error_code so that they cannot throw while a failure
// is being worded.
std::string writeFailureReason(const fs::path& file, int errorNumber) {
  std::error_code ec;
  // A bare name such as "a.txt" has no parent path and is written to the current folder.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (fs::is_directory(file, ec)) return "已有同名的文件夹";
  if (!fs::exists(folder, ec)) return "文件夹" + quotedName(folder) + "不存在";
  if (!fs::is_directory(folder, ec)) return quotedName(folder) + "不是文件夹";
  // Only EACCES counts here: access() also fails for other reasons, such as EROFS, which the
  // checks below word. Dereferencing the result is valid because EACCES has its own case above.
  if (::access(folder.c_str(), W_OK) != 0 && errno == EACCES) return *reasonOfErrorNumber(EACCES, folder);
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0 && errno == EACCES) return "文件是只读的";
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return *reasonOfErrorNumber(EROFS, folder);
    // f_bavail counts the blocks open to ordinary users, so a disk with only root's reserve left
    // counts as full.
    if (disk.f_bavail == 0) return *reasonOfErrorNumber(ENOSPC, folder);
  }
  if (const auto reason = reasonOfErrorNumber(errorNumber, folder)) return *reason;
  return errorNumber ? "写文件时出错(错误码" + std::to_string(errorNumber) + ")" : "写文件时出错";
}

void wordExportErrors(const fs::path& file, const std::function<void()>& write) {
  try {
    write();
  } catch (const ExportError&) {
    // Already worded, so it passes unchanged; this handler must stay ahead of the std::exception
    // one, which would word it a second time.
    throw;
  } catch (const FileWriteError& error) {
    // A link another user planted is refused by name; any other failure is worded from its number.
    throw ExportError(file, error.errorNumber() ? writeFailureReason(file, error.errorNumber()) : error.reason());
  } catch (const std::bad_alloc&) {
    throw ExportError(file, "内存不足");
  } catch (const std::system_error& error) {
    // Only these two categories carry errno values; a code of any other category is passed as 0,
    // since its number would be read as the wrong reason.
    const std::error_category& category = error.code().category();
    const bool errorNumber = category == std::generic_category() || category == std::system_category();
    throw ExportError(file, writeFailureReason(file, errorNumber ? error.code().value() : 0));
  } catch (const std::exception&) {
    // The number the failed call left, before anything else can change it.
    const int errorNumber = errno;
    throw ExportError(file, writeFailureReason(file, errorNumber));
  }
}

}  // namespace platform
