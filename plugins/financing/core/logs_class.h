#pragma once
// The plug-in's day log: its file is fixed when the parameters are made, so
// the day of the start names it for the whole run.
#include <string>

namespace loanwell {

class TLogsClass {
 public:
  std::string FileName;
  // The text without markup, queued for the log writer.
  void WriteLog(const std::string& text) const;
};

}  // namespace loanwell
