#pragma once
// The fund servers of Bank.ini: [MoneyServer] Count, then [MoneyServer<n>]
// with ServerName, ServerIP and Port for n = 1 .. Count.
#include <string>
#include <vector>

namespace cashgate {

// A server without a port in Bank.ini is reached on this one, by the host
// check and by the manual choice alike.
constexpr int kMoneyServerDefaultPort = 11111;

struct MoneyServer {
  int section = 0;  // n of [MoneyServer<n>]
  std::string name;  // as read
  std::string ip;
  int port = kMoneyServerDefaultPort;
};

// Every section 1 .. Count there is, named or not; none without Bank.ini.
std::vector<MoneyServer> ReadMoneyServers();
// [MoneyServer<section>] as read, whether or not Count reaches it.
MoneyServer ReadMoneyServer(int section);

}  // namespace cashgate
