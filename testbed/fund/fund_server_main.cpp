// fund_server [port]: the testbed fund server for the demo, with a bank's web
// page beside it. Logins are answered as login_answers.h says; the 21030
// refusal names the web page with form data. The library's SQL and the
// signing request are answered as sql_answers.h and sign_answers.h say; the
// bank that signs on the web names the same page. The transfer window's
// requests are answered as transfer_answers.h says. Runs until it is killed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testbed/bank_web/bank_web_server.h"
#include "testbed/fund/fund_server.h"
#include "testbed/fund/login_answers.h"
#include "testbed/fund/sign_answers.h"
#include "testbed/fund/sql_answers.h"
#include "testbed/fund/transfer_answers.h"

int main(int argc, char** argv) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before any thread starts, so all inherit it

  const uint16_t port = argc > 1 ? static_cast<uint16_t>(std::atoi(argv[1])) : 0;
  testbed::BankWebServer bank;
  testbed::FundServer server(port);
  testbed::answerLogins(server, bank.url("/sign") + "?trader=T21030&name=张三");
  testbed::answerSqlQueries(server, bank.url("/sign"));
  testbed::answerSignings(server);
  testbed::answerTransfers(server, bank.url(""));
  std::printf("fund server on 127.0.0.1:%u, bank page on %s\n", server.port(), bank.url("/").c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stop, &received);
  return 0;
}
