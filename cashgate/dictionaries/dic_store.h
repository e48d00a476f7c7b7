#pragma once
// The library's dictionaries: one ordered list of "name=entries" items, each
// entry a code, a TAB and a text, entries separated by CR LF. Names are
// compared without regard to case; the first item of a name counts. Used
// from the window thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cashgate {

class DicStore {
 public:
  // The entries of the named dictionary; nothing when there is none.
  std::optional<std::string> Entries(std::string_view name) const;
  // Appends the dictionary when the store has none of that name (an empty one
  // too); else replaces its entries, and empty entries remove it.
  void AddDic(std::string_view name, std::string entries);
  void Remove(std::string_view name);
  void Clear() { items_.clear(); }
  // The dictionaries in store order, each as "name=entries".
  std::vector<std::string> Items() const;

 private:
  struct Item {
    std::string name;
    std::string entries;
  };
  // The place of the first item of the name; the end when there is none.
  size_t indexOf(std::string_view name) const;

  std::vector<Item> items_;
};

// The one store of the library, filled with the built-in lists on first use.
DicStore& dicStore();

// The entries as lines: split at CR LF; a trailing CR LF gives no empty last line.
std::vector<std::string> DicEntryLines(std::string_view entries);

}  // namespace cashgate
