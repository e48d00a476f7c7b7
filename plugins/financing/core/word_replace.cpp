/*
 * Loads the plug-in's word lists and then the host's into one pair of lists, which Replace applies
 * to a word.
 */
#include "plugins/financing/core/word_replace.h"

#include "platform/core/ini_file.h"
#include "platform/core/trim.h"

namespace loanwell {

TWordReplaceClass::TWordReplaceClass(const std::string& pluginFolder, const std::string& hostFolder)
    : lists_(pluginFolder) {
  const platform::IniFile hostFile(hostFolder + "WordList.ini");
  const platform::StringList words = hostFile.readSectionLines("WordList");
  const platform::StringList vague = hostFile.readSectionLines("VagueList");
  // Host lines are added behind those already loaded from the plug-in's folder; reversing the
  // order would let the host's lines win.
  for (const std::string& line : words.lines()) lists_.WordList.add(line);
  for (const std::string& line : vague.lines()) lists_.VagueList.add(line);
}

std::string TWordReplaceClass::Replace(const std::string& word) const {
  // Trim serves only the test: a word of blanks keeps its blanks.
  if (platform::Trim(word).empty()) return word;
  std::string result;
  lists_.Replace(word, result);
  return result;
}

}  // namespace loanwell
