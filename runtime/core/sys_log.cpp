/*
 * Takes log entries from callers and writes them in batches, on a thread of its own, to one file
 * per day. AddLog queues under lock_ and sets wake_; Execute then calls WriteLogs, which swaps the
 * queue out and does the slow file work without holding lock_. Two running counts, queued_ and
 * done_, let Flush wait for the entries added before it. writeMutex_ is the outer lock: lock_ and
 * doneMutex_ are taken briefly inside it.
 */
#include "runtime/core/sys_log.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/debug_output.h"
#include "platform/core/final_file.h"
#include "platform/core/gbk.h"
#include "platform/core/string_list.h"
#include "platform/core/user_only_file.h"

namespace rt {
namespace {

const char* levelName(TLogLevel level) {
  switch (level) {
    case lgNone: return "lgNone";
    case lgError: return "lgError";
    case lgInfo: return "lgInfo";
    case lgDebug: return "lgDebug";
  }
  return "?";
}

// Zero-padded, so the names sort by date, as in 2024-03-07.log.
std::string dayFileName(const platform::LocalTime& now) {
  char name[32];
  std::snprintf(name, sizeof name, "%04d-%02d-%02d.log", now.year, now.month, now.day);
  return name;
}

// With the maximum level fixed at errors, no level word is written.
std::string formatted(const std::string& text, const platform::LocalTime& now) {
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", now.hour, now.minute, now.second, now.millisecond);
  std::string out = stamp;
  platform::StringList lines;
  lines.setText(text);
  for (std::size_t i = 0; i < lines.count(); ++i) {
    // Further lines of an entry start with blanks instead of a time, which sets them apart from a
    // new entry.
    if (i > 0) out.append(18, ' ');
    out += lines[i];
    out += "\r\n";
  }
  // An empty entry still ends its line, so the next one starts on its own.
  if (lines.empty()) out += "\r\n";
  // A loss is not reported: the report would come back here as an entry
  // holding the same character, and so on for ever. The '?' shows it.
  std::size_t lost = 0;
  std::string bytes = platform::toGbk(out, lost);
  if (lost > 0) platform::debugOutput("SYS TSysLog wrote " + std::to_string(lost) + " character(s) as '?'");
  return bytes;
}

}  // namespace

TSysLog::TSysLog(std::string logPath) : logPath_(std::move(logPath)) {
  Start();
  platform::debugOutput("SYS TSysLog ThreadID " + std::to_string(ThreadID()));
}

// Execute does not write once termination is set, so entries still queued are written here, after
// the thread has ended.
TSysLog::~TSysLog() {
  Terminate();
  WaitFor();
  WriteLogs();
}

void TSysLog::AddLog(TLogLevel level, const std::string& text) {
  if (level > maxLevel_) return;
  platform::debugOutput(std::string("[") + levelName(level) + "] " + text);
  {
    std::lock_guard lock(lock_);
    queue_.push_back({text, level});
    // Counted under the same lock as the push, so a target read by Flush covers exactly the
    // entries queued so far.
    ++queued_;
  }
  wake_.set();
}

// The answer is true even when the level filter drops the entry.
bool TSysLog::Error(const std::string& text) {
  AddLog(lgError, text);
  return true;
}

bool TSysLog::Info(const std::string& text) {
  AddLog(lgInfo, text);
  return true;
}

bool TSysLog::Debug(const std::string& text) {
  AddLog(lgDebug, text);
  return true;
}

void TSysLog::Flush() { Flush(std::chrono::milliseconds::max()); }

bool TSysLog::Flush(std::chrono::milliseconds bound) {
  uint64_t target;
  {
    std::lock_guard lock(lock_);
    target = queued_;
  }
  wake_.set();
  std::unique_lock lock(doneMutex_);
  auto written = [&] { return done_ >= target; };
  // wait_for adds the bound to the current time, which the maximum would overflow, so that value
  // selects the wait without limit.
  if (bound == std::chrono::milliseconds::max()) {
    doneChanged_.wait(lock, written);
    return true;
  }
  return doneChanged_.wait_for(lock, bound, written);
}

// The report is called with writeMutex_ held and before markDone, so it must not call this method
// or wait in Flush.
void TSysLog::SetWriteFailureReport(WriteFailureReport report) {
  std::lock_guard writing(writeMutex_);
  report_ = std::move(report);
}

void TSysLog::reportWriteFailure(const std::string& fileName, const std::string& reason) {
  // One report per run of failures; the flag is cleared when a file opens again.
  if (failing_) return;
  failing_ = true;
  const std::string text = platform::Format("日志无法写入[%s]:%s", fileName, reason);
  std::fprintf(stderr, "%s\n", text.c_str());
  if (report_) report_(text);
}

void TSysLog::Execute() {
  while (!Terminated()) {
    wake_.wait();
    if (!Terminated()) WriteLogs();
  }
}

// Execute sleeps in wake_.wait, and without this it would notice the end only when another entry
// came.
void TSysLog::TerminatedSet() { wake_.set(); }

void TSysLog::markDone(uint64_t upTo) {
  {
    std::lock_guard lock(doneMutex_);
    done_ = upTo;
  }
  doneChanged_.notify_all();
}

void TSysLog::WriteLogs() {
  std::lock_guard writing(writeMutex_);
  uint64_t upTo;
  {
    std::lock_guard lock(lock_);
    // batch_ was cleared by the pass before, so the swap leaves callers an empty queue and holds
    // lock_ only for a moment.
    batch_.swap(queue_);
    upTo = queued_;
  }
  if (batch_.empty()) return markDone(upTo);

  // Chosen once per batch: entries queued before midnight but written after it go to the new day's
  // file.
  const std::string fileName = logPath_ + dayFileName(platform::clock().localNow());
  std::error_code error;
  std::filesystem::create_directories(logPath_, error);
  std::string reason = error.message();
  std::FILE* file = nullptr;
  try {
    if (!error) file = platform::openUserOnlyForAppend(fileName);
  } catch (const platform::FileWriteError& failure) {
    reason = failure.what();
  }
  if (file == nullptr) {
    platform::debugOutput("SYS TSysLog dropped " + std::to_string(batch_.size()) + " entries: " + fileName + ": " +
                          reason);
    reportWriteFailure(fileName, reason);
  } else {
    failing_ = false;
    for (const Entry& entry : batch_) {
      try {
        // The stamp is the time of writing, not of AddLog.
        const std::string bytes = formatted(entry.text, platform::clock().localNow());
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // Flushed per entry, so those already handed to the system survive a crash of the process.
        std::fflush(file);
      } catch (const std::exception& e) {
        platform::debugOutput(std::string("SYS TSysLog skipped an entry: ") + e.what());
      }
    }
    std::fclose(file);
  }
  batch_.clear();
  // Dropped and skipped entries count as done too, otherwise Flush would wait for them for ever.
  markDone(upTo);
}

}  // namespace rt
