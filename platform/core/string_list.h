#pragma once
// An ordered list of text lines with "name=value" access, names compared
// without regard to ASCII case, as the system's configuration lists are.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StringList {
 public:
  StringList() = default;

  std::size_t count() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t index) const { return lines_.at(index); }
  const std::vector<std::string>& lines() const { return lines_; }

  void add(std::string line) { lines_.push_back(std::move(line)); }
  void insert(std::size_t index, std::string line);
  void set(std::size_t index, std::string line) { lines_.at(index) = std::move(line); }
  void erase(std::size_t index);
  void clear() { lines_.clear(); }

  // Lines joined, each ended by CR LF.
  std::string text() const;
  // Splits on CR LF, LF or CR; a last line without a break counts.
  void setText(std::string_view text);

  // First line equal to text (ASCII case ignored), -1 when absent.
  int indexOf(std::string_view text) const;
  // First line whose name (the part before the first '=') equals name, -1 when absent.
  int indexOfName(std::string_view name) const;
  // The part before the first '=' (the whole line when it has none).
  std::string name(std::size_t index) const;
  // The part after the first '=' (empty when the line has none).
  std::string valueAt(std::size_t index) const;
  // Value of the first line with this name; empty when absent.
  std::string value(std::string_view name) const;
  // Replaces the value of the first line with this name, or appends a line.
  void setValue(std::string_view name, std::string_view value);

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform
