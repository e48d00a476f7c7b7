#include "file_bytes.h"


#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/final_file.h"
#include "platform/core/problem_report.h"

namespace platform {

namespace {

void writeAll(const std::filesystem::path& side, std::string_view bytes) {
  std::ofstream out(side, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw FileWriteError("无法写入" + side.string(), {}, errno);
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  try {
    // A link the user made stays a link: the file it leads to is the one
    // replaced, keeping its permissions. One another user planted is refused.
    ReplacingFile replacing(file);
    writeAll(replacing.side(), bytes);
    replacing.place();
    return true;
  } catch (const FileWriteError& error) {
    reportProblem(error.what());
    return false;
  }
}

}  // namespace platform
