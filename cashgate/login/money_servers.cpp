/*
 * Reads fund servers from Bank.ini, either one section by its number or each section that
 * ReadServerList reports, in the order it reports them.
 */
#include "cashgate/login/money_servers.h"

#include "cashgate/core/bank_ini.h"
#include "cashgate/settings/server_sections.h"

namespace cashgate {

MoneyServer ReadMoneyServer(int section) {
  const std::string name = "MoneyServer" + std::to_string(section);
  // Missing entries get defaults: a blank name, the loopback address and port 11111.
  return {section, ReadIniString(name, "ServerName", ""), ReadIniString(name, "ServerIP", "127.0.0.1"),
          ReadIniInteger(name, "Port", kMoneyServerDefaultPort)};
}

std::vector<MoneyServer> ReadMoneyServers() {
  std::vector<MoneyServer> servers;
  for (const ListedServer& listed : ReadServerList("MoneyServer")) servers.push_back(ReadMoneyServer(listed.number));
  return servers;
}

}  // namespace cashgate
