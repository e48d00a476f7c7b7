#pragma once
// A file an export could not write, in the trader's words: the file and why.
// Whatever a writer meets (a folder that is missing, no right to write, a full
// disk, a spreadsheet limit) reaches the caller as one Chinese sentence that
// the caller shows as it stands.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

class ExportError : public std::runtime_error {
 public:
  // Defined here: the Excel writer's own library throws it as well.
  ExportError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error("文件[" + file.string() + "]导出失败!原因:" + reason) {}
};

// Why the file could not be written, in Chinese: from what the file system
// says of it and its folder now, else from the error number the failed call
// left (0 when there is none).
std::string writeFailureReason(const std::filesystem::path& file, int errorNumber);

// Runs the write; whatever it throws leaves as an ExportError naming the file.
void wordExportErrors(const std::filesystem::path& file, const std::function<void()>& write);

}  // namespace platform
