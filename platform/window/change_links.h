#pragma once
// Callbacks that objects register with a shared object to hear of its changes
// (or its end), each removed again by the id it was given.
#include <functional>
#include <map>
#include <vector>

namespace platform {

class ChangeLinks {
 public:
  int add(std::function<void()> onChange) {
    links_[++nextId_] = std::move(onChange);
    return nextId_;
  }
  void remove(int id) { links_.erase(id); }

  // Calls the links there were when it began. A link may remove itself or
  // another while it runs: one removed before its turn is not called, and
  // each runs from a copy, so removing itself does not free what is running.
  void notify() const {
    std::vector<int> ids;
    for (const auto& [id, onChange] : links_) ids.push_back(id);
    for (int id : ids) {
      auto link = links_.find(id);
      if (link == links_.end()) continue;
      const auto onChange = link->second;
      onChange();
    }
  }

 private:
  std::map<int, std::function<void()>> links_;
  int nextId_ = 0;
};

}  // namespace platform
