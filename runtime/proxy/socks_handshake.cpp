/*
 * Speaks the client side of SOCKS 4, 4A and 5 on a connected socket, leaving it positioned at the
 * first byte of tunnelled data. Each request is built as a byte string and sent whole; each answer
 * is read at its exact length through readReply, which maps a closed or stalled proxy to an error
 * naming it. SOCKS 4 needs one exchange, whereas SOCKS 5 first agrees on a method, may log in, and
 * then asks for the target. Every read and write draws on the same deadline.
 */
#include "runtime/proxy/socks_handshake.h"

#include <arpa/inet.h>

#include <cstring>

#include "platform/net/resolve.h"

namespace rt {
namespace {

using platform::NetError;

// Appends the port high byte first, whatever the host's byte order: 1080 is 0x0438 and becomes 04
// 38.
void putPort(std::string& out, uint16_t port) {
  out += static_cast<char>(port >> 8);
  out += static_cast<char>(port & 0xFF);
}

void putAddress(std::string& out, in_addr address) {
  out.append(reinterpret_cast<const char*>(&address.s_addr), 4);  // already in network order
}

// Reads a reply, turning a proxy that closes or stalls into a handshake error.
void readReply(platform::TcpClient& proxy, void* data, size_t size, const TunnelTarget& target, const char* kind,
               const platform::Deadline& deadline) {
  try {
    proxy.readExact(data, size, deadline.remainingMs());
  } catch (const NetError& error) {
    // fail does not return, so a closed connection never reaches the checks below; kinds not
    // handled here, such as a cancel, are passed on unchanged.
    if (error.kind() == NetError::Kind::Closed) target.fail(kind, "closed the connection during the handshake");
    if (error.kind() == NetError::Kind::Timeout) {
      throw NetError(NetError::Kind::ConnectTimeout, std::string(kind) + " proxy " +
                                                         platform::endpointText(target.proxyHost, target.proxyPort) +
                                                         " did not answer in time");
    }
    throw;
  }
}

const char* socks4Reason(uint8_t code) {
  switch (code) {
    case 91: return "request rejected or failed";
    case 92: return "the proxy cannot reach the client's identd";
    case 93: return "the user id was not confirmed";
    default: return "unknown reply";
  }
}

const char* socks5Reason(uint8_t code) {
  switch (code) {
    case 1: return "general failure";
    case 2: return "connection not allowed by ruleset";
    case 3: return "network unreachable";
    case 4: return "host unreachable";
    case 5: return "connection refused";
    case 6: return "TTL expired";
    case 7: return "command not supported";
    case 8: return "address type not supported";
    default: return "unknown reply";
  }
}

}  // namespace

void socks4Handshake(platform::TcpClient& proxy, const TunnelTarget& target, const std::string& userId, bool sendName,
                     const platform::Deadline& deadline) {
  const char* kind = sendName ? "SOCKS 4A" : "SOCKS 4";
  auto literal = platform::parseIPv4(target.host);
  // A literal needs no lookup, so even SOCKS 4A then sends the address and leaves the name out.
  const bool nameGoesToProxy = sendName && !literal;
  std::string request{'\x04', '\x01'};
  putPort(request, target.port);
  if (nameGoesToProxy) {
    // The braces pass a list of characters, which keeps the zero bytes; a C string would end at
    // the first one. For port 80 the request now reads 04 01 00 50 00 00 00 01.
    request.append({'\0', '\0', '\0', '\x01'});
  } else {
    putAddress(request, literal ? *literal : proxy.resolve(target.host, deadline));
  }
  request += userId;
  // This terminator is sent even when the user id is empty, since the proxy finds the end of the
  // field by it.
  request += '\0';
  if (nameGoesToProxy) {
    request += target.host;
    request += '\0';
  }
  proxy.writeAll(request, deadline.remainingMs());

  uint8_t reply[8];
  readReply(proxy, reply, sizeof reply, target, kind, deadline);
  // 90 is the only code that grants the request. All eight bytes have been read by now, though the
  // others are not examined, so none is left over to be mistaken for data.
  if (reply[1] != 90) {
    target.fail(kind, "refused, reply " + std::to_string(reply[1]) + " (" + socks4Reason(reply[1]) + ")");
  }
}

void socks5Handshake(platform::TcpClient& proxy, const TunnelTarget& target,
                     const std::optional<SocksCredentials>& credentials, const platform::Deadline& deadline) {
  const char* kind = "SOCKS 5";
  // Layout is version, number of methods, then the methods: 05 02 00 02 with credentials, 05 01 00
  // without.
  std::string greeting = credentials ? std::string{'\x05', '\x02', '\x00', '\x02'} : std::string{'\x05', '\x01', '\x00'};
  proxy.writeAll(greeting, deadline.remainingMs());
  uint8_t choice[2];
  readReply(proxy, choice, sizeof choice, target, kind, deadline);
  if (choice[0] != 5) target.fail(kind, "answered with version " + std::to_string(choice[0]));
  // A proxy that picks method 02 although it was not offered falls to the last branch and fails,
  // as does FF for no acceptable method.
  if (choice[1] == 0x02 && credentials) {
    // Each length travels in one byte, so 256 would be sent as 0.
    if (credentials->user.size() > 255 || credentials->password.size() > 255) {
      target.fail(kind, "user name or password longer than 255 bytes");
    }
    // User "ab" with password "xyz" gives 01 02 61 62 03 78 79 7A.
    std::string login{'\x01', static_cast<char>(credentials->user.size())};
    login += credentials->user;
    login += static_cast<char>(credentials->password.size());
    login += credentials->password;
    proxy.writeAll(login, deadline.remainingMs());
    uint8_t status[2];
    readReply(proxy, status, sizeof status, target, kind, deadline);
    if (status[1] != 0) target.fail(kind, "rejected the user name or password");
  } else if (choice[1] != 0x00) {
    target.fail(kind, "accepts none of the offered authentication methods");
  }

  std::string request{'\x05', '\x01', '\x00'};
  if (auto literal = platform::parseIPv4(target.host)) {
    request += '\x01';
    putAddress(request, *literal);
  } else {
    // The name's length also has to fit one byte.
    if (target.host.empty() || target.host.size() > 255) target.fail(kind, "target host name empty or too long");
    request += '\x03';
    request += static_cast<char>(target.host.size());
    request += target.host;
  }
  putPort(request, target.port);
  proxy.writeAll(request, deadline.remainingMs());

  // Five bytes can be read at once because the shortest reply, one with an empty name, still has
  // seven. The fifth is the length when the address is a name.
  uint8_t head[5];  // version, reply, reserved, address type, first address byte
  readReply(proxy, head, sizeof head, target, kind, deadline);
  if (head[1] != 0) {
    target.fail(kind, "refused, reply " + std::to_string(head[1]) + " (" + socks5Reason(head[1]) + ")");
  }
  // Counts what is still unread: an IPv4 reply leaves 3 + 2 = 5 bytes, and a 9-byte name leaves 9
  // + 2 = 11. The default branch throws, so rest is set whenever it is used.
  size_t rest;  // bound address after its first byte, then the port
  switch (head[3]) {
    case 1: rest = 3 + 2; break;
    case 3: rest = head[4] + 2; break;
    case 4: rest = 15 + 2; break;
    default: target.fail(kind, "answered with address type " + std::to_string(head[3]));
  }
  std::string bound(rest, '\0');
  // The bound address is not used, but has to be consumed or it would appear as the first bytes
  // from the target.
  readReply(proxy, bound.data(), rest, target, kind, deadline);
}

}  // namespace rt
