/*
 * Keeps one process-wide table from interface id to proxy factory, guarded by a mutex, which
 * queryInterface asks for each new proxy.
 */
#include "platform/rpc/remote_service.h"

namespace platform::rpc {

ProxyRegistry& ProxyRegistry::instance() {
  static ProxyRegistry registry;
  return registry;
}

void ProxyRegistry::add(const Guid& iid, Factory factory) {
  std::lock_guard lock(mutex_);
  factories_[iid] = std::move(factory);
}

void ProxyRegistry::remove(const Guid& iid) {
  std::lock_guard lock(mutex_);
  factories_.erase(iid);
}

std::optional<ProxyRegistry::Factory> ProxyRegistry::find(const Guid& iid) const {
  std::lock_guard lock(mutex_);
  const auto found = factories_.find(iid);
  if (found == factories_.end()) return std::nullopt;
  // A copy goes out, so the caller runs the factory after the lock is released.
  return found->second;
}

}  // namespace platform::rpc
