#pragma once
// What the login tests share: a library folder with a Bank.ini, recorded
// message boxes, and a script that acts on the modal windows as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/window/recording_dialog_seam.h"

namespace cashgate::testing {

// Bank.ini with the message texts; more sections after them.
inline std::string bankIni(const std::string& sections = "") {
  return "[Values]\r\nhn0001=连接失败:\r\nhn0002=已连接%s:%d\r\nhn0003=断开%s:%d\r\nhn0004=无法读取\r\n"
         "hn0005=时间:\r\nhn0006=交易商:\r\nhn0007=信息:\r\nhn0008=成功\r\nhn0009=失败:\r\n"
         "[OptionKind]\r\nItem0=登录\r\n" +
         sections;
}

class LibraryFolder {
 public:
  LibraryFolder() { setAppPath(folder.path()); }
  ~LibraryFolder() { setAppPath({}); }
  void writeIni(const std::string& text) const {
    platform::testing::writeBytes(folder / "Bank.ini", platform::toGbk(text));
  }
  // The day logs written so far, as text.
  std::string dayLog() const {
    std::string all;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "logs", missing))
      all += platform::fromGbk(platform::testing::readBytes(entry.path()));
    return all;
  }
  platform::testing::TempFolder folder;
};

// The message boxes shown, as "caption: text".
inline std::vector<std::string> boxes(const platform::RecordingDialogSeam& dialogs) {
  std::vector<std::string> shown;
  for (const auto& request : dialogs.requests())
    if (request.what == platform::RecordingDialogSeam::What::MessageBox) shown.push_back(request.title + ": " + request.text);
  return shown;
}

// Steps run in order: each waits until the modal window in front has the
// given name (and ready() holds), then acts on it. Without progress for ten
// seconds every modal window is closed, so a test never hangs.
class ModalScript {
 public:
  using Act = std::function<void(QWidget&)>;

  ModalScript& then(std::string window, Act act, std::function<bool()> ready = {}) {
    steps_.push_back({std::move(window), std::move(act), std::move(ready)});
    return *this;
  }
  void start() {
    sinceProgress_.start();
    QObject::connect(&watch_, &QTimer::timeout, [this] { tick(); });
    watch_.start(10);
  }
  bool finished() const { return next_ == steps_.size(); }

 private:
  struct Step {
    std::string window;
    Act act;
    std::function<bool()> ready;
  };

  void tick() {
    if (finished()) return watch_.stop();
    if (sinceProgress_.elapsed() > 10000) {
      ADD_FAILURE() << "no modal window \"" << steps_[next_].window << "\"";
      steps_.erase(steps_.begin() + static_cast<long>(next_), steps_.end());
      while (QWidget* window = QApplication::activeModalWidget()) window->close();
      return;
    }
    QWidget* front = QApplication::activeModalWidget();
    const Step& step = steps_[next_];
    if (!front || front->objectName().toStdString() != step.window || (step.ready && !step.ready())) return;
    ++next_;
    sinceProgress_.restart();
    // Acting may open a modal window of its own; the watch keeps running meanwhile.
    QTimer::singleShot(0, front, [act = step.act, front] { act(*front); });
  }

  std::vector<Step> steps_;
  size_t next_ = 0;
  QTimer watch_;
  QElapsedTimer sinceProgress_;
};

}  // namespace cashgate::testing
