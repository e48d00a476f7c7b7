#pragma once
// A peer on 127.0.0.1 that answers the next connection with fixed bytes: it
// sends them, ends its sending side and then reads whatever the client writes
// until the client closes. Lets a fuzz target feed a parser that reads from a
// real socket without ever waiting for a time-out.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace fuzz {

class LoopbackPeer {
 public:
  // Serves the next connection to the process's one listener with answer.
  explicit LoopbackPeer(std::string answer);
  // Waits until the connection was served (or no client came within a second).
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  uint16_t port() const { return port_; }

 private:
  void serve();

  std::string answer_;
  int listener_;
  uint16_t port_;
  std::thread thread_;
};

}  // namespace fuzz
