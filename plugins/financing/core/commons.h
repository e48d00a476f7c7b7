#pragma once
// Small routines every part of the plug-in uses: messages and log lines
// through the host, the plug-in's own log file, and its folder.
#include <string>

namespace loanwell {

// The host's warning dialog; the text may hold colour tags.
void ShowHostWarning(const std::string& text);
// The host's log.
void WriteHostLog(const std::string& text);
// The text without markup, queued for the plug-in's log writer.
void WriteFileLog(const std::string& text, const std::string& fileName);
// The folder of the plug-in file, ending in a separator.
std::string GetModulePath();

}  // namespace loanwell
