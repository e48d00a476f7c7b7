#pragma once
// The trader's credentials once a login succeeded; read by the service
// modules on the connection threads to log in again after a reconnect.
#include <mutex>
#include <optional>
#include <string>

namespace corebay {

struct TCredentials {
  std::string user;
  std::string password;
};

class TCredentialStore {
 public:
  void Set(TCredentials credentials) {
    std::lock_guard lock(mutex_);
    credentials_ = std::move(credentials);
  }
  // Nothing until the first login succeeded.
  std::optional<TCredentials> Get() const {
    std::lock_guard lock(mutex_);
    return credentials_;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<TCredentials> credentials_;
};

}  // namespace corebay
