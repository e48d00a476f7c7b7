#pragma once
// A library folder with a Bank.ini and a calling program's folder for the
// error log, both fresh for one test.
#include <string>

#include "cashgate/core/app_path.h"
#include "cashgate/core/host_folder.h"
#include "platform/core/clock.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"

namespace cashgate::testing {

class GridFolder {
 public:
  // Without text there is no Bank.ini at all.
  explicit GridFolder(const std::string& bankIni = {}) {
    std::filesystem::create_directory(library.path() / "lib");
    if (!bankIni.empty()) writeIni(bankIni);
    setAppPath(library.path() / "lib");
    setHostFolder((library.path()).string());
  }
  ~GridFolder() {
    setAppPath({});
    setHostFolder({});
  }
  void writeIni(const std::string& text) const {
    platform::testing::writeBytes(library.path() / "lib" / "Bank.ini", platform::toGbk(text));
  }
  // The error log's lines of the clock's day, without the date in front.
  std::vector<std::string> errorLog() const {
    const std::string text =
        platform::fromGbk(platform::testing::readBytes(library.path() / "logs" / "20260304.txt"));
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    for (std::string& line : lines) {
      EXPECT_EQ(line.rfind("20260304: ", 0), 0u) << line;
      line.erase(0, 10);
    }
    return lines;
  }

  platform::testing::TempFolder library;
  platform::ManualClock clock{0, {2026, 3, 4, 9, 30, 0, 0}};
  platform::ScopedClock useClock{clock};
};

}  // namespace cashgate::testing
