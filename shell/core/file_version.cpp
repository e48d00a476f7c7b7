/*
 * Packs the build's version text into two 32-bit words and gives them out, as numbers or as text,
 * for the running program's own file only.
 */
#include "shell/core/file_version.h"

#include <filesystem>
#include <system_error>

#include "platform/core/format.h"
#include "platform/core/paths.h"
#include "platform/core/text_to_number.h"

namespace shell {

namespace {

constexpr uint32_t kNoVersion = 0xFFFFFFFF;

// The four numbers of the build's version text.
uint32_t buildWord(int part) {
  // Numbers the text lacks stay 0 and each is cut to 16 bits: "2.5" gives 2, 5, 0, 0, so part 1 is
  // 2 * 65536 + 5 = 131077.
  const std::string text = CLIENT_VERSION_TEXT;
  uint32_t numbers[4] = {0, 0, 0, 0};
  size_t start = 0;
  for (uint32_t& number : numbers) {
    const size_t dot = text.find('.', start);
    number = static_cast<uint32_t>(platform::StrToIntDef(text.substr(start, dot - start), 0)) & 0xFFFF;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return part == 1 ? numbers[0] << 16 | numbers[1] : numbers[2] << 16 | numbers[3];
}

// Compares the files themselves, not the path texts, so a link to the program counts as the
// program. A file that can't be looked up counts as another one.
bool isRunningProgram(const std::string& fileName) {
  std::error_code failed;
  return std::filesystem::equivalent(fileName, platform::programPath(), failed) && !failed;
}

}  // namespace

uint32_t GetFileVersionPart(const std::string& fileName, int part) {
  if ((part != 1 && part != 2) || !isRunningProgram(fileName)) return kNoVersion;
  return buildWord(part);
}

// For any other file both words are $FFFFFFFF, which reads "65535.65535.65535.65535".
std::string FileVersionText(const std::string& fileName) {
  const uint32_t most = GetFileVersionPart(fileName, 1), least = GetFileVersionPart(fileName, 2);
  return platform::Format("%d.%d.%d.%d", most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF);
}

void GetFileVersionText(std::string& text) { text = FileVersionText(platform::programPath()); }

}  // namespace shell
