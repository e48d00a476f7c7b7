/*
 * Joins the numbered Item lines of an ini section into one caption text, and keeps the plug-in's
 * single TWordData for its callers.
 */
#include "plugins/financing/core/word_data.h"

#include <filesystem>

#include "platform/core/ini_file.h"
#include "platform/core/trim.h"

namespace loanwell {
namespace {

std::unique_ptr<TWordData>& wordData() {
  static std::unique_ptr<TWordData> words;
  return words;
}

}  // namespace

TWordData::TWordData(const std::string& fileName) {
  std::error_code failed;
  // The error_code form does not throw, so a path that cannot be examined counts as a missing
  // file.
  if (std::filesystem::exists(fileName, failed)) file_ = std::make_unique<platform::IniFile>(fileName);
}

TWordData::~TWordData() = default;

std::string TWordData::ReadWordData(const std::string& section) const {
  if (!file_) return {};
  const int count = file_->readInteger(section, "Count", 0);
  std::string text;
  bool first = true;
  for (int i = 0; i < count; ++i) {
    const std::string key = "Item" + std::to_string(i);
    // With Count=3 and no Item1, the text is Item0, CR LF, Item2.
    if (!file_->valueExists(section, key)) continue;
    if (!first) text += "\r\n";
    text += file_->readString(section, key);
    first = false;
  }
  return platform::Trim(text);
}

const TWordData* GetWordData() { return wordData().get(); }

// This destroys the former object, so pointers taken earlier from GetWordData no longer hold.
void SetWordData(std::unique_ptr<TWordData> words) { wordData() = std::move(words); }

}  // namespace loanwell
