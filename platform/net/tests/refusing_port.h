#pragma once
// A port on 127.0.0.1 that refuses every connect for as long as the test
// program runs: bound and never listening. A port bound once and closed again
// is free for anyone: another test's server may take it meanwhile, or a
// connect may pick it as its own source port and so reach itself, and then
// the "closed" port answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <stdexcept>

namespace platform::testing {

inline uint16_t refusingPort() {
  static const uint16_t port = [] {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no port to refuse connects on");
    return ntohs(address.sin_port);  // the socket stays bound until the program ends
  }();
  return port;
}

}  // namespace platform::testing
