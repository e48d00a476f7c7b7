#pragma once
// A server program of the system's packages (a SOCKS server, an HTTP proxy)
// run for a test: in its own process group, its output in a log file, and
// stopped with every process it forked when the object goes.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testbed {

class Daemon {
 public:
  Daemon(const std::filesystem::path& program, std::vector<std::string> arguments, const std::filesystem::path& log);
  ~Daemon();
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  // Waits (bounded) until the program accepts connections on the port of 127.0.0.1.
  bool listening(uint16_t port) const;

 private:
  pid_t pid_ = -1;
};

// A port of 127.0.0.1 that was free a moment ago.
uint16_t freePort();

}  // namespace testbed
