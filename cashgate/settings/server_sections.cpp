#include "cashgate/settings/server_sections.h"

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

platform::IniFile bankIni() { return platform::IniFile(appPath() / kBankIni); }

std::string sectionName(const std::string& prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

int ServerCount(const std::string& prefix) { return bankIni().readInteger(prefix, "Count", 0); }

ServerSection ReadServerSection(const std::string& prefix, int number) {
  const platform::IniFile ini = bankIni();
  const std::string section = sectionName(prefix, number);
  return {ini.readString(section, "ServerName"), ini.readString(section, "ServerIP"), ini.readString(section, "Port")};
}

void WriteServerSections(const std::string& prefix, const std::vector<ServerSection>& servers) {
  platform::IniFile ini = bankIni();
  const int old = ini.readInteger(prefix, "Count", 0);
  for (int number = 1; number <= old; ++number) ini.eraseSection(sectionName(prefix, number));
  // Also with no servers left: a Count left from the old list would have the
  // login test servers that are gone.
  ini.writeInteger(prefix, "Count", static_cast<int>(servers.size()));
  for (std::size_t i = 0; i < servers.size(); ++i) {
    const std::string section = sectionName(prefix, static_cast<int>(i) + 1);
    ini.writeString(section, "ServerName", servers[i].ServerName);
    ini.writeString(section, "ServerIP", servers[i].ServerIP);
    ini.writeString(section, "Port", servers[i].Port);
  }
}

}  // namespace cashgate
