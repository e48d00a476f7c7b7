// What a proxy answers to the client's handshake: SOCKS 4, SOCKS 4A, SOCKS 5
// (with and without a login) and HTTP CONNECT, read from a real socket.
// Input: one byte for the proxy kind and login, then the proxy's answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/loopback_peer.h"
#include "platform/net/net_error.h"
#include "runtime/proxy/proxy_tcp_client.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  rt::TSocksParam param;
  param.UseSocks = true;
  param.SocksType = static_cast<uint8_t>(data[0] % 4);
  param.SocksAuth = (data[0] & 4) != 0;
  param.SocksUsername = "trader";
  param.SocksPassword = "secret";
  // A name goes to the proxy as a name (4A, 5) and a literal as an address;
  // plain SOCKS 4 always gets the literal, so nothing is resolved here.
  const std::string target = (data[0] & 8) && param.SocksType != rt::TSocksParam::Socks4 ? "market.test" : "127.0.0.2";

  fuzz::LoopbackPeer proxy(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  param.SocksPort = proxy.port();
  rt::TProxyTCPClient client(param);
  try {
    client.Connect(target, 9000, 2000);
  } catch (const platform::NetError&) {
  }
  client.Disconnect();
  return 0;
}
