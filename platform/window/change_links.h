#pragma once
// Callbacks that objects register with a shared object to hear of its changes
// (or its end), each removed again by the id it was given.
#include <functional>
#include <map>

namespace platform {

class ChangeLinks {
 public:
  int add(std::function<void()> onChange) {
    links_[++nextId_] = std::move(onChange);
    return nextId_;
  }
  void remove(int id) { links_.erase(id); }

  // Calls every link on a copy of the list, so a link may remove itself or
  // another while it runs.
  void notify() const {
    const auto links = links_;
    for (const auto& [id, onChange] : links) onChange();
  }

 private:
  std::map<int, std::function<void()>> links_;
  int nextId_ = 0;
};

}  // namespace platform
