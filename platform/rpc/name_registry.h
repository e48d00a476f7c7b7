#pragma once
// A thread-safe table of factories by class name, matched ignoring ASCII case
// as the original platform matches type and exception names.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/gbk.h"

namespace platform::rpc {

template <class Factory>
class NameRegistry {
 public:
  void add(std::string_view name, Factory factory) {
    std::lock_guard lock(mutex_);
    factories_[asciiUpper(name)] = std::move(factory);
  }
  void remove(std::string_view name) {
    std::lock_guard lock(mutex_);
    factories_.erase(asciiUpper(name));
  }
  std::optional<Factory> find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto found = factories_.find(asciiUpper(name));
    if (found == factories_.end()) return std::nullopt;
    return found->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Factory> factories_;
};

}  // namespace platform::rpc
