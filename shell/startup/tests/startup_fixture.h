#pragma once
// A program folder in a temporary place with the fixture modules at hand,
// and a window that records its messages.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/window/window_handle.h"
#include "runtime/core/sys_log.h"
#include "shell/core/module_service.h"

namespace shell::testing {

namespace fs = std::filesystem;

// The built fixture variant, e.g. "fixture_good".
inline fs::path fixture(const std::string& name) { return fs::path(FIXTURE_DIR) / (name + ".so"); }

// A window that keeps the ids of the messages it gets.
class MessageRecorder : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam, platform::LParam) override {
    messages.push_back(msg);
    return 0;
  }
  std::vector<uint32_t> messages;
};

class ProgramFolder {
 public:
  std::string appPath() const { return folder_.path().string() + "/"; }

  // Copies the fixture to a path under the program folder and answers that path.
  std::string place(const std::string& fixtureName, const std::string& relative) {
    const fs::path target = folder_ / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(fixture(fixtureName), target, fs::copy_options::overwrite_existing);
    return target.string();
  }
  void write(const std::string& relative, const std::string& text) {
    const fs::path target = folder_ / relative;
    fs::create_directories(target.parent_path());
    platform::testing::writeBytes(target, text);
  }
  // Today's log in UTF-8 (empty when none), after the log wrote its queue.
  std::string dayLog(rt::TSysLog& log) const {
    log.Flush();
    std::string all;
    std::error_code none;  // nothing logged yet
    for (const auto& entry : fs::directory_iterator(folder_ / "Logs", none))
      all += platform::fromGbk(platform::testing::readBytes(entry.path()));
    return all;
  }

 private:
  platform::testing::TempFolder folder_;
};

}  // namespace shell::testing
