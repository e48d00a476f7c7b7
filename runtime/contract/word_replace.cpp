#include "runtime/contract/word_replace.h"

#include <utility>

#include "platform/core/gbk.h"
#include "platform/core/ini_file.h"
#include "platform/core/paths.h"

namespace rt {
namespace {

// Blanks and control characters off both ends, as the system trims.
std::string trimmed(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return std::string(text.substr(first, last - first));
}

// Every occurrence of pattern (ASCII case ignored), left to right; the search
// goes on after the inserted text, so a value containing its name terminates.
// In UTF-8 an ASCII pattern never matches inside a multi-byte character.
std::string replacedIgnoringCase(const std::string& text, const std::string& pattern, const std::string& value) {
  if (pattern.empty()) return text;
  const std::string lowerText = platform::asciiLower(text);
  const std::string lowerPattern = platform::asciiLower(pattern);
  std::string result;
  std::size_t from = 0;
  for (std::size_t at; (at = lowerText.find(lowerPattern, from)) != std::string::npos; from = at + pattern.size()) {
    result.append(text, from, at - from);
    result += value;
  }
  result.append(text, from, std::string::npos);
  return result;
}

}  // namespace

TWordReplaceClass::TWordReplaceClass() : TWordReplaceClass(platform::programFolder()) {}

TWordReplaceClass::TWordReplaceClass(std::string folder) : folder_(std::move(folder)) { Load(); }

void TWordReplaceClass::Load() {
  const platform::IniFile file(folder_ + "WordList.ini");
  WordList = file.readSectionLines("WordList");
  VagueList = file.readSectionLines("VagueList");
}

void TWordReplaceClass::Replace(const std::string& word, std::string& result) const {
  // Result is written last: a caller may pass one text as both.
  const int exact = WordList.indexOfName(word);
  std::string answer = exact >= 0 ? WordList.valueAt(static_cast<std::size_t>(exact)) : std::string();
  if (trimmed(answer).empty()) {
    answer = word;
    for (std::size_t i = 0; i < VagueList.count(); ++i)
      answer = replacedIgnoringCase(answer, trimmed(VagueList.name(i)), trimmed(VagueList.valueAt(i)));
  }
  result = std::move(answer);
}

}  // namespace rt
