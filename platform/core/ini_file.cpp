/*
 * Holds a settings file as a list of lines, where each line keeps its raw disk bytes beside the
 * name and value parsed from them. Lookups compare the parsed, decoded text, while saving joins
 * the raw bytes again, so lines that were not edited come back unchanged. Reads scan the list from
 * a section's header to the next header. Writes, erases and deletes hand an edit to change(),
 * which reloads the list first, so an index into it is good only inside one call or one edit.
 */
#include "ini_file.h"

#include <cstdio>
#include <functional>
#include <system_error>

#include "platform/core/file_bytes.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"

namespace platform {
namespace {

// Means "not found" for line indexes. findKey() accepts it as a header, so lookups can chain
// findSection() into it without a test between.
constexpr std::size_t npos = static_cast<std::size_t>(-1);
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A "]" would end the name early when the header is read back: "[a]b]" parses as section "a". An
// empty name passes and is stored as "[]".
bool validSection(std::string_view section) {
  return !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

// Refuses names that parseLine() would read back as something else: a leading ";" makes a comment,
// a leading "[" a header. Both are tested on the trimmed name, because parseLine() also trims
// before it looks at the first character.
bool validKey(std::string_view key) {
  std::string_view name = trim(key);
  return !name.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
         name.front() != ';' && name.front() != '[';
}

}  // namespace

IniFile::IniFile(std::filesystem::path fileName) : fileName_(std::move(fileName)) { load(); }

std::string IniFile::decoded(const std::string& bytes) const { return utf8_ ? bytes : fromGbk(bytes); }

std::string IniFile::encoded(const std::string& text) const { return utf8_ ? text : toGbk(text); }

// Sorts one line into Section, Key or Other. It depends on utf8_ through decoded(), so load() must
// settle that flag first.
IniFile::Line IniFile::parseLine(std::string raw, std::string eol) const {
  Line line;
  line.raw = std::move(raw);
  line.eol = std::move(eol);
  // '\r', '\n', '[' at the start, ';' and '=' are never the second byte of a
  // GBK character, but ']' can be, so names are taken from the decoded text.
  std::string text = decoded(line.raw);
  std::string_view body = trim(text);
  if (body.empty() || body.front() == ';') return line;
  if (body.front() == '[') {
    body.remove_prefix(1);
    line.kind = Line::Kind::Section;
    // Without a "]" the find gives npos and substr takes the whole rest, so "[abc" still opens
    // section "abc". Text after the first "]" is ignored here but stays in raw.
    line.name = std::string(trim(body.substr(0, body.find(']'))));
    return line;
  }
  std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return line;
  std::string_view name = trim(body.substr(0, equals));
  // A line such as "=5" stays Other: no lookup finds it, yet it is saved back as it was.
  if (name.empty()) return line;
  line.kind = Line::Kind::Key;
  line.name = std::string(name);
  line.value = std::string(trim(body.substr(equals + 1)));
  return line;
}

// Only appends to lines_ and never clears unreadable_, so change() resets both before calling it
// again.
void IniFile::load() {
  // Reset because a reload may find the file gone or without its mark. A file created from nothing
  // is therefore written as GBK.
  utf8_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(fileName_, ec)) return;
  std::optional<std::string> bytes = readFileBytes(fileName_);
  if (!bytes) {
    unreadable_ = true;
    std::fprintf(stderr, "IniFile: cannot read %s\n", fileName_.c_str());
    return;
  }
  const std::string& content = *bytes;
  utf8_ = content.starts_with(kUtf8Mark);
  // The mark is skipped so that it does not become part of the first line, where it would hide a
  // leading "[".
  std::size_t start = utf8_ ? kUtf8Mark.size() : 0;
  while (start < content.size()) {
    std::size_t stop = content.find_first_of("\r\n", start);
    if (stop == std::string::npos) {
      lines_.push_back(parseLine(content.substr(start), ""));
      break;
    }
    std::size_t next = stop + 1;
    // "\r\n" counts as one break, a lone "\r" or "\n" as one too. For "a=1\r\nb=2", stop is 3 and
    // next is 5, so the second line starts at "b".
    if (content[stop] == '\r' && next < content.size() && content[next] == '\n') ++next;
    lines_.push_back(parseLine(content.substr(start, stop - start), content.substr(stop, next - stop)));
    start = next;
  }
}

// Only raw and eol reach the disk. An edit must therefore build lines with parseLine() and not
// just set name or value.
bool IniFile::save() const {
  if (unreadable_) return false;
  std::string content(utf8_ ? kUtf8Mark : std::string_view());
  for (const Line& line : lines_) content += line.raw + line.eol;
  return writeFileBytes(fileName_, content);
}

std::size_t IniFile::findSection(std::string_view section) const {
  std::string_view wanted = trim(section);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Kind::Section && sameTextAscii(lines_[i].name, wanted)) return i;
  return npos;
}

// The header must be a real index: with npos, header + 1 would wrap to 0 and the scan would start
// at the top of the file.
std::size_t IniFile::sectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Line::Kind::Section) ++i;
  return i;
}

std::size_t IniFile::findKey(std::size_t header, std::string_view key) const {
  if (header == npos) return npos;
  std::string_view wanted = trim(key);
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (lines_[i].kind == Line::Kind::Key && sameTextAscii(lines_[i].name, wanted)) return i;
  return npos;
}

// New lines take the first break found in the file; "\r\n" serves an empty file or a single line
// without a break.
std::string IniFile::newLineBreak() const {
  for (const Line& line : lines_)
    if (!line.eol.empty()) return line.eol;
  return "\r\n";
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  std::size_t at = findKey(findSection(section), key);
  return at == npos ? std::string(defaultValue) : lines_[at].value;
}

int32_t IniFile::readInteger(std::string_view section, std::string_view key, int32_t defaultValue) const {
  std::size_t at = findKey(findSection(section), key);
  return at == npos ? defaultValue : StrToIntDef(lines_[at].value, defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(std::string_view section, std::string_view key, double defaultValue) const {
  std::size_t at = findKey(findSection(section), key);
  return at == npos ? defaultValue : StrToFloatDef(lines_[at].value, defaultValue);
}

bool IniFile::change(const std::function<bool()>& edit) {
  // Start from the file as it is now, so a write never undoes what another
  // object or program wrote since this one read it.
  lines_.clear();
  unreadable_ = false;
  load();
  if (unreadable_) return false;
  // Copied after the reload, so a failed save restores what the disk holds and not the older
  // lines.
  std::vector<Line> before = lines_;
  // An edit that answers false skips save() through the short circuit, and the call still counts
  // as a success with the file untouched.
  if (!edit() || save()) return true;
  lines_ = std::move(before);
  return false;
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  if (!validSection(section) || !validKey(key) || hasLineBreak(value)) return false;
  return change([&] {
    std::size_t header = findSection(section);
    std::size_t at = findKey(header, key);
    // Going through parseLine() keeps raw, name and value in step. Characters lost in encoding
    // thus read as "?" at once, just as they would after a reload.
    if (at != npos) {
      // Keep the key as it is spelled in the file.
      lines_[at] = parseLine(encoded(lines_[at].name + "=" + std::string(value)), lines_[at].eol);
      return true;
    }
    const std::string eol = newLineBreak();
    Line keyLine = parseLine(encoded(std::string(trim(key)) + "=" + std::string(value)), eol);
    std::size_t insertAt = lines_.size();
    // With "[A]", "x=1", a blank line and "[B]", sectionEnd gives 3 and the step back gives 2, so
    // the key lands right after "x=1". The walk stops at header + 1, so the header itself is never
    // passed.
    if (header != npos) {
      // After the section's last non-blank line, so blank lines stay between sections.
      insertAt = sectionEnd(header);
      while (insertAt > header + 1 && trim(lines_[insertAt - 1].raw).empty()) --insertAt;
    }
    // Only a line that new lines now follow gets a line break of its own.
    if (insertAt == lines_.size() && !lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = eol;
    if (header == npos) {
      lines_.push_back(parseLine(encoded("[" + std::string(trim(section)) + "]"), eol));
      lines_.push_back(std::move(keyLine));
    } else {
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(keyLine));
    }
    return true;
  });
}

bool IniFile::writeInteger(std::string_view section, std::string_view key, int32_t value) {
  return writeString(section, key, std::to_string(value));
}

bool IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  return writeString(section, key, value ? "1" : "0");
}

std::vector<std::string> IniFile::readSection(std::string_view section) const {
  std::vector<std::string> keys;
  std::size_t header = findSection(section);
  if (header == npos) return keys;
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (lines_[i].kind == Line::Kind::Key) keys.push_back(lines_[i].name);
  return keys;
}

// Lines are rebuilt from the trimmed parts, so " x = 1 " is listed as "x=1".
StringList IniFile::readSectionLines(std::string_view section) const {
  StringList list;
  std::size_t header = findSection(section);
  if (header == npos) return list;
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (lines_[i].kind == Line::Kind::Key) list.add(lines_[i].name + "=" + lines_[i].value);
  return list;
}

// Looks each key up again from the top of the file, so the cost grows with the square of the
// section's size.
std::vector<std::string> IniFile::readSectionValues(std::string_view section) const {
  std::vector<std::string> values;
  for (const std::string& key : readSection(section)) values.push_back(readString(section, key));
  return values;
}

bool IniFile::sectionExists(std::string_view section) const { return findSection(section) != npos; }

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
  return findKey(findSection(section), key) != npos;
}

bool IniFile::eraseSection(std::string_view section) {
  return change([&] {
    bool erased = false;
    // Searches afresh after each erase because the indexes have shifted. Every pass removes one
    // header, so the loop ends.
    for (std::size_t header = findSection(section); header != npos; header = findSection(section)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                   lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
      erased = true;
    }
    return erased;
  });
}

bool IniFile::deleteKey(std::string_view section, std::string_view key) {
  return change([&] {
    std::size_t at = findKey(findSection(section), key);
    if (at == npos) return false;
    // If the same section holds the key again further down, that line now answers reads: after
    // "k=1", "k=2" a delete leaves 2.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  });
}

std::vector<IniSection> IniFile::readSections() const {
  std::vector<IniSection> sections;
  for (const Line& line : lines_) {
    if (line.kind == Line::Kind::Section) {
      sections.push_back({line.name, {}});
    } else if (line.kind == Line::Kind::Key && !sections.empty()) {
      sections.back().lines.add(line.name + "=" + line.value);
    }
  }
  return sections;
}

}  // namespace platform
