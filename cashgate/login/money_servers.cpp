#include "cashgate/login/money_servers.h"

#include "cashgate/core/bank_ini.h"

namespace cashgate {

MoneyServer ReadMoneyServer(int section) {
  const std::string name = "MoneyServer" + std::to_string(section);
  return {section, ReadIniString(name, "ServerName", ""), ReadIniString(name, "ServerIP", "127.0.0.1"),
          ReadIniInteger(name, "Port", kMoneyServerDefaultPort)};
}

std::vector<MoneyServer> ReadMoneyServers() {
  std::vector<MoneyServer> servers;
  const int count = ReadIniInteger("MoneyServer", "Count", 0);
  for (int section = 1; section <= count; ++section) servers.push_back(ReadMoneyServer(section));
  return servers;
}

}  // namespace cashgate
