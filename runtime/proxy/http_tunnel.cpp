/*
 * Asks a proxy for a tunnel and returns only once the proxy has agreed. The request goes out in
 * one write, readHead collects the answer up to its empty line, and statusOf turns the first line
 * into a number that decides the outcome. One deadline runs through all of it, so each step gets
 * only the time the earlier ones left.
 */
#include "runtime/proxy/http_tunnel.h"

#include <cctype>

namespace rt {
namespace {

using platform::NetError;

// A proxy that never ends its head must not fill memory.
constexpr size_t kMaxHeadBytes = 64 * 1024;

// The answer head up to and including its empty line: state 1 after CR,
// 2 after a line end, 3 after CR at the start of a line.
std::string readHead(platform::TcpClient& proxy, const TunnelTarget& target, const platform::Deadline& deadline) {
  std::string head;
  int state = 0;
  for (;;) {
    char byte;
    try {
      // Reads a single byte at a time because whatever follows the empty line already belongs to
      // the tunnel and must stay in the socket for the caller.
      proxy.readExact(&byte, 1, deadline.remainingMs());
    } catch (const NetError& error) {
      if (error.kind() == NetError::Kind::Cancelled) throw;
      if (error.kind() == NetError::Kind::Timeout) {
        throw NetError(NetError::Kind::ConnectTimeout, "HTTP proxy " +
                                                           platform::endpointText(target.proxyHost, target.proxyPort) +
                                                           " did not answer in time");
      }
      throw NetError(NetError::Kind::ConnectFailed, "HTTP proxy recv error");
    }
    head += byte;
    if (head.size() > kMaxHeadBytes) target.fail("HTTP", "answer head longer than 64 KiB");
    // CR LF CR LF runs through states 1, 2, 3 and returns; LF LF goes to 2 and returns. Any other
    // byte at the start of a line drops back to 0.
    switch (state) {
      case 0: state = byte == '\r' ? 1 : byte == '\n' ? 2 : 0; break;
      case 1: state = byte == '\n' ? 2 : 0; break;
      case 2:
        if (byte == '\n') return head;
        state = byte == '\r' ? 3 : 0;
        break;
      case 3:
        if (byte == '\n') return head;
        state = 0;
        break;
    }
  }
}

// "HTTP/1.1 200 Connection established" answers 200; -1 when not a status line.
int statusOf(const std::string& line) {
  if (line.rfind("HTTP/", 0) != 0) return -1;
  size_t space = line.find(' ');
  // Three characters must follow the space: "HTTP/1.1 200" has its space at index 8 and so needs
  // at least 12 characters.
  if (space == std::string::npos || line.size() < space + 4) return -1;
  int status = 0;
  for (size_t i = space + 1; i < space + 4; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return -1;
    status = status * 10 + (line[i] - '0');
  }
  return status;
}

}  // namespace

void openHttpTunnel(platform::TcpClient& proxy, const TunnelTarget& target, const platform::Deadline& deadline) {
  const std::string authority = platform::endpointText(target.host, target.port);
  const std::string request = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n";
  try {
    proxy.writeAll(request, deadline.remainingMs());
  } catch (const NetError& error) {
    // A cancel passes through unchanged so that the caller can tell it from a failing proxy.
    if (error.kind() == NetError::Kind::Cancelled) throw;
    throw NetError(NetError::Kind::ConnectFailed, "HTTP proxy send error");
  }
  std::string head = readHead(proxy, target, deadline);
  std::string statusLine = head.substr(0, head.find_first_of("\r\n"));
  int status = statusOf(statusLine);
  // The -1 of an unreadable status line is below 200, so it is refused here too.
  if (status < 200 || status > 299) target.fail("HTTP", "refused the tunnel: " + statusLine);
}

}  // namespace rt
