#pragma once
// The plug-in's word replacement: WordList.ini from the plug-in's folder, then
// from the host program's folder, so the plug-in's own lines win.
#include <string>

#include "runtime/contract/word_replace.h"

namespace loanwell {

class TWordReplaceClass {
 public:
  // Both folders end in a separator; a missing file adds nothing.
  TWordReplaceClass(const std::string& pluginFolder, const std::string& hostFolder);

  // A blank word comes back unchanged; else the host's replacement rule over both files' lines.
  std::string Replace(const std::string& word) const;

 private:
  rt::TWordReplaceClass lists_;
};

}  // namespace loanwell
