/*
 * Appends a message to the file of the current local day, creating the folder when needed. The
 * clock is read once per call, so the file name and the line's date agree even around midnight.
 */
#include "cashgate/grid/grid_error_log.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "cashgate/core/host_folder.h"
#include "cashgate/core/log_file.h"
#include "platform/core/clock.h"
#include "platform/core/problem_report.h"

namespace cashgate {

void WriteErrorLog(std::string_view text) {
  const std::string date = compactDate(platform::clock().localNow());
  const std::filesystem::path folder = std::filesystem::path(HostFolder()) / "logs";
  try {
    std::error_code ignored;  // a folder that cannot be made shows when the line is written
    std::filesystem::create_directories(folder, ignored);
    appendLogLine(folder / (date + ".txt"), date + ": " + std::string(text));
  } catch (const std::exception& error) {
    // Carries the original message along with the reason, so the first error is not lost.
    platform::reportProblem("grid error not logged (" + std::string(error.what()) + "): " + std::string(text));
  }
}

}  // namespace cashgate
