/*
 * Keeps dictionaries as raw entry text in a vector searched by name, and cuts such text into lines
 * on request. Lookup, replacement and removal go through indexOf, which reports a missing name by
 * returning the item count.
 */
#include "cashgate/dictionaries/dic_store.h"

#include <algorithm>

#include "cashgate/dictionaries/builtin_dics.h"
#include "platform/core/gbk.h"

namespace cashgate {

std::optional<std::string> DicStore::Entries(std::string_view name) const {
  const size_t at = indexOf(name);
  if (at == items_.size()) return std::nullopt;
  return items_[at].entries;
}

void DicStore::AddDic(std::string_view name, std::string entries) {
  const size_t at = indexOf(name);
  // A caller that removes the name first always lands here, so its list is kept even when empty
  // and moves to the end.
  if (at == items_.size()) {
    items_.push_back({std::string(name), std::move(entries)});
  } else if (entries.empty()) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    items_[at].entries = std::move(entries);
  }
}

void DicStore::Remove(std::string_view name) {
  const size_t at = indexOf(name);
  if (at < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::vector<std::string> DicStore::Items() const {
  std::vector<std::string> out;
  for (const Item& item : items_) out.push_back(item.name + "=" + item.entries);
  return out;
}

size_t DicStore::indexOf(std::string_view name) const {
  const auto it =
      std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return platform::sameTextAscii(item.name, name); });
  return static_cast<size_t>(it - items_.begin());
}

DicStore& dicStore() {
  // InitBuiltinDics must fill the store it is handed; calling dicStore() from there would re-enter
  // this initialization.
  static DicStore store = [] {
    DicStore filled;
    InitBuiltinDics(filled);
    return filled;
  }();
  return store;
}

std::vector<std::string> DicEntryLines(std::string_view entries) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < entries.size()) {
    // Only the pair CR LF separates, and empty lines inside are kept: "a", CR LF, CR LF, "b" gives
    // "a", "" and "b".
    const size_t end = entries.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(entries.substr(start));
      break;
    }
    lines.emplace_back(entries.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace cashgate
