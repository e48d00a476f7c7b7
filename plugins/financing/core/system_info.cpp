/*
 * Gathers the machine facts in the TSystemInfo constructor. The host name comes first, since the
 * IP address is looked up from it; the MAC address is chosen from the interface list read from the
 * kernel's folder. Each helper turns a failed system call or unreadable file into an empty or
 * default value, which the constructor stores as it is.
 */
#include "plugins/financing/core/system_info.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/file_bytes.h"
#include "platform/core/format.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace loanwell {
namespace {

namespace fs = std::filesystem;

// An unreadable file gives empty text, which later becomes index 0, type 0 or no address.
std::string fileText(const fs::path& file) { return platform::Trim(platform::readFileBytes(file).value_or("")); }

// "aa:bb:cc:dd:ee:ff"
std::vector<uint8_t> hardwareAddress(const std::string& text) {
  std::vector<uint8_t> bytes;
  // Steps over two digits and a separator: "aa:bb" is read at 0 and 3 and gives two bytes. Empty
  // text gives no bytes, and one bad pair discards the whole address.
  for (std::size_t at = 0; at + 1 < text.size() + 1; at += 3) {
    const std::string pair = text.substr(at, 2);
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (pair.size() != 2 || *end != '\0') return {};
    bytes.push_back(static_cast<uint8_t>(value));
  }
  return bytes;
}

std::string hostName() {
  // One byte is held back from gethostname so that even a cut-off name ends in a zero.
  char name[256] = {};
  return ::gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

std::string firstIpv4(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return "127.0.0.1";
  char text[INET_ADDRSTRLEN] = {};
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  // The address points into the list found, so it must be turned into text before the list is
  // freed.
  const bool ok = ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
  ::freeaddrinfo(found);
  return ok ? std::string(text) : std::string("127.0.0.1");
}

std::string userName() {
  // The effective user's account name comes first, then the USER variable, then empty text.
  if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name) return entry->pw_name;
  const char* fromEnvironment = std::getenv("USER");
  return fromEnvironment ? fromEnvironment : "";
}

}  // namespace

std::vector<TNetInterface> ReadNetInterfaces(const std::string& folder) {
  std::vector<TNetInterface> interfaces;
  std::error_code failed;
  // The error code overloads do not throw for a bad folder: a missing one gives an empty list, and
  // an error midway keeps the entries read so far.
  for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    TNetInterface item;
    item.Index = platform::StrToIntDef(fileText(it->path() / "ifindex"), 0);
    item.Type = platform::StrToIntDef(fileText(it->path() / "type"), 0);
    item.Address = hardwareAddress(fileText(it->path() / "address"));
    interfaces.push_back(std::move(item));
  }
  // Directory order is not fixed, and ChooseMacAddress takes the first match, so sorting by index
  // decides which card wins.
  std::sort(interfaces.begin(), interfaces.end(),
            [](const TNetInterface& a, const TNetInterface& b) { return a.Index < b.Index; });
  return interfaces;
}

std::string ChooseMacAddress(const std::vector<TNetInterface>& interfaces) {
  static const uint8_t kDialUp[5] = {'D', 'E', 'S', 'T', 0};
  for (const TNetInterface& item : interfaces) {
    // The size test must come first, because the checks below read up to six bytes.
    if (item.Type != 1 || item.Address.size() < 6) continue;
    if (std::equal(kDialUp, kDialUp + 5, item.Address.begin())) continue;
    if (std::all_of(item.Address.begin(), item.Address.begin() + 6, [](uint8_t b) { return b == 0; })) continue;
    // Twelve digits and the closing zero.
    char text[13] = {};
    std::snprintf(text, sizeof text, "%.2x%.2x%.2x%.2x%.2x%.2x", item.Address[0], item.Address[1], item.Address[2],
                  item.Address[3], item.Address[4], item.Address[5]);
    return text;
  }
  return {};
}

TSystemInfo::TSystemInfo() {
  LoginComputerName = hostName();
  IpAddress = firstIpv4(LoginComputerName);
  MacAddress = ChooseMacAddress(ReadNetInterfaces());
  SystemLoginName = userName();
  struct sysinfo memory {};
  // totalram counts units of mem_unit bytes; the cast makes the product 64 bits wide.
  if (::sysinfo(&memory) == 0) MemSize = static_cast<uint64_t>(memory.totalram) * memory.mem_unit;
  utsname system{};
  if (::uname(&system) == 0) {
    OsName = platform::Trim(std::string(system.sysname) + " " + system.release);
    int major = 0, minor = 0, build = 0;
    // Release "5.15.0-91-generic" gives 5, 15 and 0; parts that are not found keep their 0.
    std::sscanf(system.release, "%d.%d.%d", &major, &minor, &build);
    OsVersion = platform::Format("操作系统版本%d,%d版本序号:%d", major, minor, build);
  }
}

}  // namespace loanwell
