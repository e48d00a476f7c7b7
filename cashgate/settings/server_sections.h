#pragma once
// A server list in Bank.ini: [<prefix>] Count = n, then [<prefix>1] ..
// [<prefix>n], each with ServerName, ServerIP and Port. The login window
// reads the "MoneyServer" list; the server list window writes it.
#include <string>
#include <vector>

namespace cashgate {

struct ServerSection {
  std::string ServerName;
  std::string ServerIP;  // an IP address or a host name
  std::string Port;      // as typed
  friend bool operator==(const ServerSection&, const ServerSection&) = default;
};

// A section of the list that exists, and its number.
struct ListedServer {
  int number = 0;
  ServerSection server;  // a missing key reads empty
  friend bool operator==(const ListedServer&, const ListedServer&) = default;
};

// The sections [<prefix>1] .. [<prefix>Count] that exist, in number order,
// from one reading of the file; a missing Count counts 0. A Count beyond the
// sections there are (a list damaged by hand: Count=2000000000 lists what
// exists, in no more time than the file takes to read) is noted in the day log.
std::vector<ListedServer> ReadServerList(const std::string& prefix);
// Replaces the list: the old sections 1 .. Count go, Count becomes the
// number of servers (also 0) and each server gets its section in order.
void WriteServerSections(const std::string& prefix, const std::vector<ServerSection>& servers);

}  // namespace cashgate
