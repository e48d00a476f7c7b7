#pragma once
// The plug-in's own text log: callers queue a line and a file name and go on;
// one thread appends the lines, so callers never wait for the disk and lines
// of one file never interleave.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loanwell {

// The value names are written into the file.
enum class TLogLevel { lgNone, lgError, lgInfo, lgDebug };

struct TLogInfo {
  TLogLevel Level = TLogLevel::lgError;
  std::string FileName;
  std::string Time;     // "yyyy-mm-dd hh:nn:ss"
  std::string Message;  // UTF-8; written as GBK
};

// One line as it stands in the file: level, byte 1, time, byte 1, text, CR LF.
std::string LogLine(const TLogInfo& info);

class TSysLogManager {
 public:
  TSysLogManager();
  // Stops the thread after it wrote every line still queued.
  ~TSysLogManager();
  TSysLogManager(const TSysLogManager&) = delete;
  TSysLogManager& operator=(const TSysLogManager&) = delete;

  // Queues the text for the file at the error level with the current time.
  bool AddLog(const std::string& text, const std::string& fileName);
  void AddLogInfo(TLogInfo info);
  // Waits until every line queued before the call is written, at most the
  // bound (an end never hangs on a disk that does not answer); false when
  // lines are still waiting then.
  bool Flush(std::chrono::milliseconds bound = std::chrono::seconds(10));

 private:
  void Execute();
  void FlushLogs();

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<TLogInfo> incoming_;
  std::vector<TLogInfo> outgoing_;  // the writer thread's own
  bool stopping_ = false;
  bool signalled_ = false;
  bool writing_ = false;
  std::thread thread_;
};

// The process-wide writer, made on first use; every end of the process that
// the host makes, and exit() and quick_exit(), first write what it still holds.
TSysLogManager& GetSysLogManager();

}  // namespace loanwell
