#pragma once
// Word replacement lists from "WordList.ini" in the program folder: exact
// replacements first, else ordered partial replacements.
#include <string>

#include "platform/core/string_list.h"

namespace rt {

class TWordReplaceClass {
 public:
  // Loads the lists from folder + "WordList.ini" (the program folder by default).
  TWordReplaceClass();
  explicit TWordReplaceClass(std::string folder);

  // Re-reads both lists; a missing file gives empty lists.
  void Load();
  // The WordList value of Word when it is not blank; else Word with every
  // VagueList name replaced by its value, line by line, ignoring ASCII case.
  void Replace(const std::string& word, std::string& result) const;

  platform::StringList WordList;   // exact replacements
  platform::StringList VagueList;  // partial replacements

 private:
  std::string folder_;
};

}  // namespace rt
