#include "plugins/financing/core/log_writer.h"

#include <cstdio>
#include <sstream>

#include "platform/core/date_time.h"
#include "platform/core/debug_output.h"
#include "platform/core/final_file.h"
#include "platform/core/format_date_time.h"
#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"
#include "platform/core/trim.h"
#include "platform/core/user_only_file.h"
#include "runtime/core/process_end.h"

namespace loanwell {
namespace {

const char* levelName(TLogLevel level) {
  switch (level) {
    case TLogLevel::lgNone: return "lgNone";
    case TLogLevel::lgError: return "lgError";
    case TLogLevel::lgInfo: return "lgInfo";
    case TLogLevel::lgDebug: return "lgDebug";
  }
  return "lgNone";
}

void appendLine(const TLogInfo& info) {
  if (platform::Trim(info.FileName).empty()) return;
  std::size_t lost = 0;  // a lost character must not log itself into this very log
  const std::string bytes = platform::toGbk(LogLine(info), lost);
  // Appends, creating the file for the user alone: it names the trader. A
  // missing folder, a refused write or a link another user planted drops the
  // line, and the problem report says why.
  try {
    std::FILE* file = platform::openUserOnlyForAppend(info.FileName);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  } catch (const platform::FileWriteError& error) {
    platform::reportProblem(error.what());
  }
}

}  // namespace

std::string LogLine(const TLogInfo& info) {
  return std::string(levelName(info.Level)) + '\x01' + info.Time + '\x01' + info.Message + "\r\n";
}

TSysLogManager::TSysLogManager() : thread_([this] { Execute(); }) {
  std::ostringstream id;
  id << thread_.get_id();
  platform::debugOutput("SYS TSysLogManager ThreadID" + id.str());
}

TSysLogManager::~TSysLogManager() {
  {
    std::lock_guard lock(lock_);
    stopping_ = true;
  }
  wake_.notify_one();
  // The thread ends before the lists and the lock go, and it writes what is still queued.
  thread_.join();
}

bool TSysLogManager::AddLog(const std::string& text, const std::string& fileName) {
  AddLogInfo({TLogLevel::lgError, fileName, platform::FormatDateTime("yyyy-mm-dd hh:nn:ss", platform::Now()), text});
  return true;
}

void TSysLogManager::AddLogInfo(TLogInfo info) {
  {
    std::lock_guard lock(lock_);
    incoming_.push_back(std::move(info));
    signalled_ = true;
  }
  wake_.notify_one();
}

bool TSysLogManager::Flush(std::chrono::milliseconds bound) {
  std::unique_lock lock(lock_);
  return written_.wait_for(lock, bound, [this] { return incoming_.empty() && !writing_; });
}

void TSysLogManager::Execute() {
  for (;;) {
    {
      std::unique_lock lock(lock_);
      wake_.wait(lock, [this] { return signalled_ || stopping_; });
      signalled_ = false;
      if (incoming_.empty() && stopping_) return;
    }
    FlushLogs();
  }
}

void TSysLogManager::FlushLogs() {
  {
    std::lock_guard lock(lock_);
    outgoing_.swap(incoming_);
    writing_ = true;
  }
  for (const TLogInfo& info : outgoing_) {
    try {
      appendLine(info);
    } catch (...) {
      // One bad record never stops the others.
    }
  }
  outgoing_.clear();
  {
    std::lock_guard lock(lock_);
    writing_ = false;
  }
  written_.notify_all();
}

namespace {

TSysLogManager* manager = nullptr;

void flushAtExit() { manager->Flush(std::chrono::seconds(5)); }

}  // namespace

TSysLogManager& GetSysLogManager() {
  // Never freed: plug-in threads may log until the process ends.
  static const bool made = [] {
    manager = new TSysLogManager;
    rt::AtProcessEnd(flushAtExit);
    return true;
  }();
  (void)made;
  return *manager;
}

}  // namespace loanwell
