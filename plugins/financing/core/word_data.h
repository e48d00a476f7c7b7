#pragma once
// WordData.ini: caption texts by "<owner name>.<component name>" section, each
// the lines Item0 .. Item<Count-1> joined by CR LF. Read whole once; later
// changes to the file are not seen.
#include <memory>
#include <string>

namespace platform {
class IniFile;
}

namespace loanwell {

class TWordData {
 public:
  // A missing file gives no texts.
  explicit TWordData(const std::string& fileName);
  ~TWordData();

  // Empty when there is no file, no such section, or Count is 0; a missing
  // Item line is skipped; blanks and line breaks leave both ends.
  std::string ReadWordData(const std::string& section) const;

 private:
  std::unique_ptr<platform::IniFile> file_;
};

// The plug-in's WordData.ini, from its own folder; set when the host binds the plug-in.
const TWordData* GetWordData();
void SetWordData(std::unique_ptr<TWordData> words);

}  // namespace loanwell
