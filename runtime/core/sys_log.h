#pragma once
// The program's log: any thread adds an entry and goes on at once; the log's
// own thread appends the queued entries to one file per day, "YYYY-MM-DD.log"
// in the log folder. Only errors are written.
//
// Each entry: the local time of writing "HH:NN:SS.zzz ", the text's first
// line, then each further line after 18 blanks; every line ends CR LF. The
// file is GBK. A folder that cannot be made or a file that cannot be opened
// drops that batch (with a debugger message) and the writer waits for more;
// the first batch dropped after a good write is also told on stderr and to
// the write-failure report.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/format.h"
#include "runtime/core/lock.h"
#include "runtime/core/thread.h"

namespace rt {

enum TLogLevel : int32_t { lgNone = 0, lgError = 1, lgInfo = 2, lgDebug = 3 };

class TSysLog : public TThread {
 public:
  // logPath: the folder, with a trailing separator. Starts the writer.
  explicit TSysLog(std::string logPath);
  // Writes what is still queued, then stops the writer.
  ~TSysLog() override;

  // Dropped above the maximum level (errors only); else a debugger message
  // "[lgError] text" and the entry is queued.
  void AddLog(TLogLevel level, const std::string& text);
  bool Error(const std::string& text);
  bool Info(const std::string& text);
  bool Debug(const std::string& text);

  // Formatted with the system's Format rules ("%s", "%d", ...), then AddLog.
  template <class... Args>
  void AddLogFmt(TLogLevel level, std::string_view format, const Args&... args) {
    if (level <= maxLevel_) AddLog(level, platform::Format(format, args...));
  }
  template <class... Args>
  bool ErrorFmt(std::string_view format, const Args&... args) {
    AddLogFmt(lgError, format, args...);
    return true;
  }
  template <class... Args>
  bool InfoFmt(std::string_view format, const Args&... args) {
    AddLogFmt(lgInfo, format, args...);
    return true;
  }

  // Returns once everything queued before the call is written (or dropped).
  // Deliberate exits call it so their last words are not lost.
  void Flush();
  // The same, waiting at most the bound: an end of the process must not hang
  // on a writer that cannot finish. False when the bound ran out.
  bool Flush(std::chrono::milliseconds bound);

  const std::string& LogPath() const { return logPath_; }

  // Told, on the writer's thread, the text of a failure to write; set it
  // before the log is used.
  using WriteFailureReport = std::function<void(const std::string& text)>;
  void SetWriteFailureReport(WriteFailureReport report);

 protected:
  void Execute() override;
  void TerminatedSet() override;

 private:
  struct Entry {
    std::string text;
    TLogLevel level;
  };

  void WriteLogs();
  void markDone(uint64_t upTo);
  void reportWriteFailure(const std::string& fileName, const std::string& reason);

  const std::string logPath_;
  const TLogLevel maxLevel_ = lgError;
  platform::Event wake_{platform::Event::Reset::Auto};

  TLock lock_;  // guards queue_ and queued_
  std::vector<Entry> queue_;
  uint64_t queued_ = 0;  // entries ever queued

  std::mutex writeMutex_;  // one batch at a time, on the writer or the destructor
  std::vector<Entry> batch_;
  WriteFailureReport report_;
  bool failing_ = false;  // the last batch was dropped: told already

  std::mutex doneMutex_;
  std::condition_variable doneChanged_;
  uint64_t done_ = 0;  // entries written or dropped
};

}  // namespace rt
