#include "cashgate/settings/server_sections.h"

#include <algorithm>
#include <exception>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/day_log.h"
#include "platform/core/gbk.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

platform::IniFile bankIni() { return platform::IniFile(appPath() / kBankIni); }

std::string sectionName(const std::string& prefix, int number) { return prefix + std::to_string(number); }

// n of a section named <prefix>n, n written as the list writes it (no sign,
// no leading zero); 0 for any other section.
int sectionNumber(const std::string& prefix, const std::string& section) {
  if (section.size() <= prefix.size() || !platform::sameTextAscii(section.substr(0, prefix.size()), prefix)) return 0;
  const std::string digits = section.substr(prefix.size());
  if (digits.size() > 9 || digits.front() == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(digits);
}

struct StoredList {
  int count = 0;
  std::vector<ListedServer> servers;
};

StoredList readList(const platform::IniFile& ini, const std::string& prefix) {
  StoredList list{ini.readInteger(prefix, "Count", 0), {}};
  for (const platform::IniSection& section : ini.readSections()) {
    const int number = sectionNumber(prefix, section.name);
    if (number < 1 || number > list.count) continue;
    list.servers.push_back({number, {section.lines.value("ServerName"), section.lines.value("ServerIP"),
                                     section.lines.value("Port")}});
  }
  // By number; of a section written twice the first counts, as for every reader.
  std::stable_sort(list.servers.begin(), list.servers.end(),
                   [](const ListedServer& a, const ListedServer& b) { return a.number < b.number; });
  list.servers.erase(std::unique(list.servers.begin(), list.servers.end(),
                                 [](const ListedServer& a, const ListedServer& b) { return a.number == b.number; }),
                     list.servers.end());
  return list;
}

}  // namespace

std::vector<ListedServer> ReadServerList(const std::string& prefix) {
  StoredList list = readList(bankIni(), prefix);
  if (list.count > static_cast<int>(list.servers.size())) {
    try {
      WriteLog("服务器列表 -> Bank.ini [" + prefix + "] Count=" + std::to_string(list.count) + " 有误: 只有 " +
               std::to_string(list.servers.size()) + " 个服务器段, 按现有的段列出");
    } catch (const std::exception&) {
      // A day log that cannot be written must not keep the list from showing.
    }
  }
  return std::move(list.servers);
}

void WriteServerSections(const std::string& prefix, const std::vector<ServerSection>& servers) {
  platform::IniFile ini = bankIni();
  // Only the sections there are: a damaged Count must not cost a pass over
  // the file for every number up to it.
  const StoredList old = readList(ini, prefix);
  for (const ListedServer& listed : old.servers) ini.eraseSection(sectionName(prefix, listed.number));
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
