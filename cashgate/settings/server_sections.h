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

// [<prefix>] Count; 0 when missing.
int ServerCount(const std::string& prefix);
// [<prefix><number>] as it stands; a missing key reads empty.
ServerSection ReadServerSection(const std::string& prefix, int number);
// Replaces the list: the old sections 1 .. Count go, Count becomes the
// number of servers (also 0) and each server gets its section in order.
void WriteServerSections(const std::string& prefix, const std::vector<ServerSection>& servers);

}  // namespace cashgate
