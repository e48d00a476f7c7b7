/*
 * Edits the list, converts it to and from one text, and looks up "name=value" lines, all on a
 * single vector. value and setValue both find their line through indexOfName, so with duplicate
 * names they read and replace the same one, the first.
 */
#include "string_list.h"

#include "gbk.h"

namespace platform {

void StringList::insert(std::size_t index, std::string line) {
  // An index past the end appends, whereas erase ignores one and the accessors that use at()
  // throw.
  if (index > lines_.size()) index = lines_.size();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

void StringList::erase(std::size_t index) {
  if (index < lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string StringList::text() const {
  std::string out;
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

void StringList::setText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines_.emplace_back(text.substr(start, i - start));
    // CR LF is one break, so "a\r\n\r\nb" gives "a", "" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // "a\r\n" gives one line, with no empty one after it, so the output of text() does not grow on
  // each round trip.
  if (start < text.size()) lines_.emplace_back(text.substr(start));
}

int StringList::indexOf(std::string_view text) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (sameTextAscii(lines_[i], text)) return static_cast<int>(i);
  return -1;
}

int StringList::indexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view line = lines_[i];
    std::size_t eq = line.find('=');
    if (eq != std::string_view::npos && sameTextAscii(line.substr(0, eq), name))
      return static_cast<int>(i);
  }
  return -1;
}

std::string StringList::name(std::size_t index) const {
  const std::string& line = lines_.at(index);
  // Without "=", find gives npos and substr takes the whole line.
  return line.substr(0, line.find('='));
}

std::string StringList::valueAt(std::size_t index) const {
  const std::string& line = lines_.at(index);
  std::size_t eq = line.find('=');
  // Only the first "=" divides: "a=b=c" has the value "b=c".
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string StringList::value(std::string_view name) const {
  int index = indexOfName(name);
  return index < 0 ? std::string() : valueAt(static_cast<std::size_t>(index));
}

void StringList::setValue(std::string_view name, std::string_view value) {
  // Built before the old line is replaced, so name and value may point into that line.
  std::string line = std::string(name) + "=" + std::string(value);
  int index = indexOfName(name);
  if (index < 0)
    lines_.push_back(std::move(line));
  else
    lines_[static_cast<std::size_t>(index)] = std::move(line);
}

}  // namespace platform
