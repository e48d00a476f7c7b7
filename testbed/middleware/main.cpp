// The test middleware as a program for the demo: serves 127.0.0.1 (port 8095
// unless given) with sessions required and the financing windows' datasets,
// until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "testbed/middleware/middleware_server.h"

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 8095;
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before the server threads start

  testbed::MiddlewareServer server(port);
  server.setRequireSession(true);
  server.serveFinancingData(true);
  std::printf("middleware listening on %s\n", server.url().c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
