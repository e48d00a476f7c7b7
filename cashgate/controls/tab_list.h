#pragma once
// The captions of a red tab set. Changing them repaints the tab set and keeps
// its selection on the same tab where it can.
#include <string>
#include <vector>

namespace cashgate {

class TRedTabSet;

class TTabList {
 public:
  explicit TTabList(TRedTabSet& owner) : owner_(owner) {}
  TTabList(const TTabList&) = delete;
  TTabList& operator=(const TTabList&) = delete;

  int Count() const { return static_cast<int>(captions_.size()); }
  const std::string& operator[](int index) const { return captions_.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Strings() const { return captions_; }

  void Add(std::string caption);
  // Repaints once, after all of them.
  void AddStrings(const std::vector<std::string>& captions);
  void Put(int index, std::string caption);
  // At or before the selected tab: the selection moves along with its tab.
  void Insert(int index, std::string caption);
  // Before the selected tab the selection moves along with its tab; the
  // selected tab itself gives the selection to the tab after it (the last
  // when there is none) and raises OnClick.
  void Delete(int index);
  void Clear();

 private:
  friend class TRedTabSet;
  TRedTabSet& owner_;
  std::vector<std::string> captions_;
};

}  // namespace cashgate
