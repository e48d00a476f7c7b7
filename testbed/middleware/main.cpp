// The test middleware as a program for the demo: serves 127.0.0.1 (port 8095
// unless given) with sessions required, the financing windows' datasets and
// accepted financing applications, until interrupted.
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
  server.setFinancingRows(24);  // enough to scroll
  server.answerApplications(true, "申请已受理,请等待审核");
  std::printf("middleware listening on %s\n", server.url().c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
