#pragma once
// Debian's SOCKS server (dante) on 127.0.0.1, without logins, for tests that
// must pass a real SOCKS 4 or 5 proxy. Its log notes every relayed connect.
#include <filesystem>
#include <memory>
#include <string>

#include "testbed/proxy/daemon.h"

namespace testbed {

class DanteServer {
 public:
  // False when the package is not installed (scripts/bootstrap installs dante-server).
  static bool installed();

  // Starts it with its settings file and log in the folder.
  explicit DanteServer(const std::filesystem::path& folder);

  uint16_t port() const { return port_; }
  // Whether it accepts connections (waits a little for it to start).
  bool listening() const { return daemon_->listening(port_); }
  std::string log() const;

 private:
  std::filesystem::path folder_;
  uint16_t port_;
  std::unique_ptr<Daemon> daemon_;
};

}  // namespace testbed
