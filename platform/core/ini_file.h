#pragma once
// A settings file in the classic "[Section]" / "key=value" form.
//
// - The file is GBK on disk; every name and value here is UTF-8. A file that
//   starts with a UTF-8 byte-order mark is UTF-8 on disk and stays so.
// - Sections and keys are compared without regard to ASCII case. Blanks around
//   names and values are ignored; a value is the text after the first "=", so
//   it may hold "=" itself. Lines starting with ";" are comments. When a
//   section or key appears twice, the first one counts.
// - Reads answer from the file as it was when the object was made (or at its
//   last write): make a new object to see later changes. A missing file reads
//   as empty.
// - Writes go through at once: each write, erase or delete reads the file
//   again, changes it and rewrites it (through a temporary file and a rename,
//   see file_bytes.h), so it keeps every other line and byte as they are on
//   disk, including what other writers put there meanwhile. The file is
//   created when missing; its folder is not. Writes answer false when the file
//   could not be written, or when the name or value would break the file's
//   structure (a line break, "]" in a section, "=" in a key). A file that
//   exists but could not be read is never written, so it is not overwritten.
// - Numbers and Booleans read with the rules of text_to_number.h; a missing
//   or bad number gives the default. Booleans are integers, non-zero meaning
//   true, and are written "1" and "0".
// - One object is not meant for writes from several threads at once.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/string_list.h"

namespace platform {

struct IniSection {
  std::string name;
  StringList lines;  // its keys as whole "name=value" lines, in file order
};

class IniFile {
 public:
  explicit IniFile(std::filesystem::path fileName);

  const std::filesystem::path& fileName() const { return fileName_; }

  std::string readString(std::string_view section, std::string_view key,
                         std::string_view defaultValue = {}) const;
  int32_t readInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
  bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
  double readFloat(std::string_view section, std::string_view key, double defaultValue) const;

  bool writeString(std::string_view section, std::string_view key, std::string_view value);
  bool writeInteger(std::string_view section, std::string_view key, int32_t value);
  bool writeBool(std::string_view section, std::string_view key, bool value);

  // The key names of a section in file order (a repeated key is listed twice).
  std::vector<std::string> readSection(std::string_view section) const;
  // The section's keys as whole "name=value" lines, in file order.
  StringList readSectionLines(std::string_view section) const;
  // For every key of the section in file order, its value as readString gives
  // it, so a repeated key gives the first value again at its later position.
  std::vector<std::string> readSectionValues(std::string_view section) const;

  // Every section in file order with its keys, in one pass over the file (a
  // section that appears twice is listed twice), for readers of many sections.
  std::vector<IniSection> readSections() const;

  bool sectionExists(std::string_view section) const;
  bool valueExists(std::string_view section, std::string_view key) const;

  // Removes every "[section]" of that name with all its lines.
  bool eraseSection(std::string_view section);
  // Removes the key's first line; true also when there was nothing to remove.
  bool deleteKey(std::string_view section, std::string_view key);

 private:
  struct Line {
    std::string raw;  // bytes as on disk, without the line break
    std::string eol;  // the line break that followed it ("" on a last line without one)
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string name;   // section or key name (UTF-8, trimmed)
    std::string value;  // key value (UTF-8, trimmed)
  };

  Line parseLine(std::string raw, std::string eol) const;
  // Text as the file holds it on disk, and back.
  std::string decoded(const std::string& bytes) const;
  std::string encoded(const std::string& text) const;
  void load();
  // Reloads the file, applies the edit (false: nothing to change) and saves;
  // on a failed save the lines stay as on disk.
  bool change(const std::function<bool()>& edit);
  bool save() const;
  // Index of the first header of the section, or npos.
  std::size_t findSection(std::string_view section) const;
  // One past the section's last line (the next header or the end).
  std::size_t sectionEnd(std::size_t header) const;
  std::size_t findKey(std::size_t header, std::string_view key) const;
  std::string newLineBreak() const;

  std::filesystem::path fileName_;
  std::vector<Line> lines_;
  bool unreadable_ = false;
  bool utf8_ = false;  // the file began with a byte-order mark, which save() writes again
};

}  // namespace platform
