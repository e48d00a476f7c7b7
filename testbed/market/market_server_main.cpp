// A market server on 127.0.0.1 that answers every request with a "00000"
// copy of itself, for demos and manual checks. Runs until interrupted.
// Usage: MarketServer [port] [header size]
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "testbed/market/market_server.h"

int main(int argc, char** argv) {
  const auto port = static_cast<uint16_t>(argc > 1 ? std::atoi(argv[1]) : 0);
  const int headerSize = argc > 2 ? std::atoi(argv[2]) : 32;
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    testbed::MarketServer server(headerSize, port);
    server.echoUnscripted(true);
    std::printf("market server on 127.0.0.1:%u, header %d bytes\n", server.port(), headerSize);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
