// A market server on 127.0.0.1 for demos and manual checks: it answers the
// login and heartbeat protocols for the traders given, and every other
// request with a "00000" copy of itself. Each packet received is printed.
// Runs until interrupted, or for the given number of seconds.
// Usage: MarketServer [port] [header size] [--trader user,password,firm id,firm name,trader name]...
//                     [--seconds N]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace {

testbed::MarketTrader traderOf(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  parts.resize(5);
  return {parts[0], parts[1], parts[2], parts[3], parts[4]};
}

const char* protocolName(uint16_t protocol) {
  if (protocol == testbed::kLoginProtocol) return "LOGIN";
  if (protocol == testbed::kHeartbeatProtocol) return "HEARTBEAT";
  return "other";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  std::vector<testbed::MarketTrader> traders;
  int seconds = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trader") == 0 && i + 1 < argc) {
      traders.push_back(traderOf(argv[++i]));
    } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atoi(argv[++i]);
    } else {
      positional.emplace_back(argv[i]);
    }
  }
  const auto port = static_cast<uint16_t>(positional.size() > 0 ? std::atoi(positional[0].c_str()) : 0);
  const int headerSize = positional.size() > 1 ? std::atoi(positional[1].c_str()) : 32;
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    testbed::MarketServer server(headerSize, port);
    server.echoUnscripted(true);
    server.serveLogin(std::make_shared<testbed::MarketLogin>(traders));
    server.onReceived([](const testbed::ReceivedPacket& in) {
      std::printf("connection %d: %s 0x%04X, %zu bytes\n", in.connection, protocolName(in.packet.protocol),
                  in.packet.protocol, in.packet.body.size());
      std::fflush(stdout);
    });
    std::printf("market server on 127.0.0.1:%u, header %d bytes\n", server.port(), headerSize);
    std::fflush(stdout);
    int signal = 0;
    if (seconds > 0) {
      const timespec limit{seconds, 0};
      sigtimedwait(&signals, nullptr, &limit);
    } else {
      sigwait(&signals, &signal);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
