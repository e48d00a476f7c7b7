#pragma once
// A bare blocking socket to the loopback market server and the packet framing
// as the client writes it: what the wire work costs at least, for baselines.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace bench {

// The header as the client writes it: Length and Protocol big-endian, a fresh
// packet's return code and More.
inline std::string frame(uint16_t protocol, const std::string& body) {
  std::string header(32, '\0');
  header[0] = static_cast<char>(body.size() >> 8);
  header[1] = static_cast<char>(body.size() & 0xFF);
  header[2] = static_cast<char>(protocol >> 8);
  header[3] = static_cast<char>(protocol & 0xFF);
  header.replace(4, 6, "00000N");
  header[11] = '0';
  return header + body;
}

class BareSocket {
 public:
  explicit BareSocket(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd_);
      throw std::runtime_error("bare socket cannot connect");
    }
  }
  ~BareSocket() { ::close(fd_); }
  BareSocket(const BareSocket&) = delete;
  BareSocket& operator=(const BareSocket&) = delete;

  void write(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t put = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) throw std::runtime_error("bare socket write failed");
      sent += static_cast<std::size_t>(put);
    }
  }
  void read(char* data, std::size_t size) {
    while (size > 0) {
      const ssize_t got = ::recv(fd_, data, size, 0);
      if (got <= 0) throw std::runtime_error("bare socket read failed");
      data += got;
      size -= static_cast<std::size_t>(got);
    }
  }
  // One framed packet; answers its body size.
  std::size_t readPacket() {
    char header[32];
    read(header, sizeof header);
    const std::size_t length = static_cast<uint8_t>(header[0]) << 8 | static_cast<uint8_t>(header[1]);
    read(body_, length);
    return length;
  }
  // The body of the last packet read.
  std::string body(std::size_t length) const { return {body_, length}; }

 private:
  int fd_ = -1;
  char body_[65536];
};

}  // namespace bench
