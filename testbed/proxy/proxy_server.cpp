/*
 * Answers each connection from a copy of the settings: the first byte picks a protocol handler,
 * which reads the request through take, so that handshake.bytes gathers what is consumed, and
 * returns an Answer. serve then records the handshake, sends the reply and, if granted, relays
 * between client and target. The setters, the copy and the record share mutex_, which is not held
 * during network calls.
 */
#include "testbed/proxy/proxy_server.h"

#include "platform/net/net_error.h"
#include "testbed/proxy/relay.h"

namespace testbed {
namespace {

using platform::TcpClient;

// Limits a single read or write call, not the handshake as a whole.
constexpr int kReadMs = 5000;
constexpr int kTargetConnectMs = 2000;
// Bounds the input that does not announce its length: SOCKS 4 strings and the CONNECT request.
// SOCKS 5 fields carry a length byte and end at 255.
constexpr size_t kMaxField = 8192;

// The bytes join the handshake after the full read, so a read that throws adds nothing of its
// piece.
std::string take(TcpClient& client, size_t size, ProxyHandshake& handshake) {
  std::string bytes(size, '\0');
  client.readExact(bytes.data(), size, kReadMs);
  handshake.bytes += bytes;
  return bytes;
}

// The NUL is left out of the result but stays in handshake.bytes. A field of 8192 characters still
// passes; one more before the NUL throws.
std::string takeUntilNul(TcpClient& client, ProxyHandshake& handshake) {
  std::string text;
  for (;;) {
    char byte = take(client, 1, handshake)[0];
    if (byte == '\0') return text;
    if (text.size() == kMaxField) throw std::runtime_error("SOCKS 4 field without end");
    text += byte;
  }
}

// High byte first: 1F 90 gives 31 * 256 + 144 = 8080. The inner casts keep bytes above 7F from
// turning negative where char is signed.
uint16_t portOf(const std::string& twoBytes) {
  return static_cast<uint16_t>(static_cast<uint8_t>(twoBytes[0]) << 8 | static_cast<uint8_t>(twoBytes[1]));
}

std::string dotted(const std::string& fourBytes) {
  std::string text;
  for (char byte : fourBytes) text += (text.empty() ? "" : ".") + std::to_string(static_cast<uint8_t>(byte));
  return text;
}

bool endsWith(const std::string& text, const char* tail) {
  std::string end(tail);
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// server_ is declared last, so the mutex and settings that serve uses exist before a connection
// can arrive.
ProxyServer::ProxyServer() : server_([this](TcpClient& client) { serve(client); }) {}

void ProxyServer::requireLogin(std::string user, std::string password) {
  std::lock_guard lock(mutex_);
  settings_.login = std::make_pair(std::move(user), std::move(password));
}

// There is one SOCKS 5 code for all refused ports: a later call also changes it for ports added
// earlier.
void ProxyServer::refuse(uint16_t targetPort, uint8_t socks5Code) {
  std::lock_guard lock(mutex_);
  settings_.refused.insert(targetPort);
  settings_.socks5Code = socks5Code;
}

void ProxyServer::delay(uint16_t targetPort, int ms) {
  std::lock_guard lock(mutex_);
  settings_.delays[targetPort] = ms;
}

void ProxyServer::cutAnswer(std::string bytes) {
  std::lock_guard lock(mutex_);
  settings_.cut = std::move(bytes);
}

void ProxyServer::setHttpAnswer(std::string head) {
  std::lock_guard lock(mutex_);
  settings_.httpAnswer = std::move(head);
}

std::vector<ProxyHandshake> ProxyServer::handshakes() const {
  std::lock_guard lock(mutex_);
  return handshakes_;
}

void ProxyServer::record(const ProxyHandshake& handshake) {
  std::lock_guard lock(mutex_);
  handshakes_.push_back(handshake);
}

void ProxyServer::serve(TcpClient& client) {
  Settings settings;
  {
    // With its own copy, a connection keeps the same settings to its end, and setters need not
    // wait for a slow handshake.
    std::lock_guard lock(mutex_);
    settings = settings_;
  }
  ProxyHandshake handshake;
  TcpClient target;
  server_.tie(target);
  // Unties on every way out, exceptions included. Being declared after target, it is destroyed
  // first, while target still exists.
  struct Untie {
    platform::TcpServer& server;
    TcpClient& target;
    ~Untie() { server.untie(target); }
  } untie{server_, target};

  Answer answer;
  try {
    // SOCKS opens with its version byte, HTTP with the C of CONNECT. The byte is consumed here, so
    // the handlers start at the second one. Any other byte leaves kind Unknown and is recorded
    // without a reply.
    switch (take(client, 1, handshake)[0]) {
      case 4: answer = socks4(client, handshake, settings, target); break;
      case 5: answer = socks5(client, handshake, settings, target); break;
      case 'C': answer = httpConnect(client, handshake, settings, target); break;
      default: break;
    }
  } catch (const std::exception&) {
    // A handshake that breaks off is recorded too, with the bytes read so far and granted still
    // false.
    record(handshake);
    throw;
  }
  handshake.granted = answer.granted;
  record(handshake);
  if (!answer.reply.empty()) client.writeAll(answer.reply, kReadMs);
  if (answer.granted) relay(client, target);
}

ProxyServer::Reach ProxyServer::reachTarget(TcpClient& target, const ProxyHandshake& handshake, const Settings& settings) {
  auto delay = settings.delays.find(handshake.port);
  // The delay comes before the refusal check, so a port that is both delayed and refused gets its
  // no after the wait. A stop during the wait gives up without connecting.
  if (delay != settings.delays.end() && server_.waitForStop(delay->second)) return Reach::Unreachable;
  if (settings.refused.count(handshake.port) != 0) return Reach::Refused;
  try {
    target.connect(handshake.host, handshake.port, kTargetConnectMs);
  } catch (const platform::NetError&) {
    return Reach::Unreachable;
  }
  return Reach::Connected;
}

ProxyServer::Answer ProxyServer::socks4(TcpClient& client, ProxyHandshake& handshake, const Settings& settings, TcpClient& target) {
  std::string head = take(client, 7, handshake);  // command, port, address
  // The user id is kept in handshake.bytes alone, but must be read here because a 4A host name
  // follows it.
  takeUntilNul(client, handshake);                // user id
  const std::string address = head.substr(3, 4);
  const bool sendsName = address[0] == 0 && address[1] == 0 && address[2] == 0 && address[3] != 0;
  handshake.kind = sendsName ? ProxyHandshake::Kind::Socks4A : ProxyHandshake::Kind::Socks4;
  handshake.host = sendsName ? takeUntilNul(client, handshake) : dotted(address);
  handshake.port = portOf(head.substr(1, 2));
  if (settings.cut) return {false, *settings.cut};
  // A command other than 1 (CONNECT) is answered with 91 and never touches the target.
  const bool granted = head[0] == 1 && reachTarget(target, handshake, settings) == Reach::Connected;
  return {granted, std::string{'\0', static_cast<char>(granted ? 90 : 91), 0, 0, 0, 0, 0, 0}};
}

ProxyServer::Answer ProxyServer::socks5(TcpClient& client, ProxyHandshake& handshake, const Settings& settings, TcpClient& target) {
  handshake.kind = ProxyHandshake::Kind::Socks5;
  // The inner take reads the count, the outer one that many methods. The cast keeps counts from
  // 128 up positive; a count of 0 leaves no method to choose.
  const std::string methods = take(client, static_cast<uint8_t>(take(client, 1, handshake)[0]), handshake);
  // The cut replaces the choice of method, so in SOCKS 5 the login and the CONNECT request are not
  // read.
  if (settings.cut) return {false, *settings.cut};
  // Exactly one method will do: 02 when a login is set, otherwise 00. A client that offers only
  // the other gets 05 FF.
  const char wanted = settings.login ? '\x02' : '\x00';
  const char chosen = methods.find(wanted) != std::string::npos ? wanted : '\xFF';
  if (chosen == '\xFF') return {false, std::string{'\x05', chosen}};
  client.writeAll(std::string{'\x05', chosen}, kReadMs);
  if (chosen == '\x02') {
    take(client, 1, handshake);  // sub-negotiation version
    std::string user = take(client, static_cast<uint8_t>(take(client, 1, handshake)[0]), handshake);
    std::string password = take(client, static_cast<uint8_t>(take(client, 1, handshake)[0]), handshake);
    const bool accepted = user == settings.login->first && password == settings.login->second;
    if (!accepted) return {false, std::string{'\x01', '\x01'}};
    client.writeAll(std::string{'\x01', '\x00'}, kReadMs);
  }
  const std::string head = take(client, 4, handshake);  // version, command, reserved, address type
  uint8_t reply = 0;
  // Type 1 is four address bytes, type 3 a name after its length byte. For other types the address
  // length is not known here, so the port is not read either.
  switch (head[3]) {
    case 1: handshake.host = dotted(take(client, 4, handshake)); break;
    case 3: handshake.host = take(client, static_cast<uint8_t>(take(client, 1, handshake)[0]), handshake); break;
    default: reply = 8;  // address type not supported
  }
  // The port is read before the command is judged, so the record holds the full target even when
  // the reply is 7.
  if (reply == 0) handshake.port = portOf(take(client, 2, handshake));
  if (reply == 0 && head[1] != 1) reply = 7;  // only CONNECT
  if (reply == 0) {
    Reach reach = reachTarget(target, handshake, settings);
    reply = reach == Reach::Connected ? 0 : reach == Reach::Refused ? settings.socks5Code : 5;
  }
  return {reply == 0, std::string{'\x05', static_cast<char>(reply), '\0', '\x01', 127, 0, 0, 1, 0, 0}};
}

ProxyServer::Answer ProxyServer::httpConnect(TcpClient& client, ProxyHandshake& handshake, const Settings& settings,
                              TcpClient& target) {
  handshake.kind = ProxyHandshake::Kind::HttpConnect;
  // Reads byte by byte to stop exactly at the empty line: what follows belongs to the tunnel and
  // must be left for relay.
  while (!endsWith(handshake.bytes, "\r\n\r\n") && !endsWith(handshake.bytes, "\n\n")) {
    if (handshake.bytes.size() > kMaxField) throw std::runtime_error("CONNECT request without end");
    take(client, 1, handshake);
  }
  // "CONNECT host:port HTTP/1.1"
  const std::string& request = handshake.bytes;
  size_t start = request.find(' ') + 1;
  size_t end = request.find(' ', start);
  std::string authority = request.substr(start, end - start);
  size_t colon = authority.rfind(':');
  handshake.host = authority.substr(0, colon);
  handshake.port = static_cast<uint16_t>(std::stoi(authority.substr(colon + 1)));
  if (settings.cut) return {false, *settings.cut};
  switch (reachTarget(target, handshake, settings)) {
    case Reach::Connected: return {true, settings.httpAnswer};
    case Reach::Refused: return {false, "HTTP/1.1 403 Forbidden\r\nContent-Length: 11\r\n\r\nnot allowed"};
    case Reach::Unreachable: return {false, "HTTP/1.1 502 Bad Gateway\r\n\r\n"};
  }
  return {};
}

}  // namespace testbed
