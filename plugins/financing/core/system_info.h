#pragma once
// The machine facts the plug-in sends with its middleware login, gathered
// once. A fact that cannot be read stays empty; nothing here ever fails.
#include <cstdint>
#include <string>
#include <vector>

namespace loanwell {

// One network interface as the kernel lists it.
struct TNetInterface {
  int Index = 0;
  int Type = 0;                  // 1 Ethernet
  std::vector<uint8_t> Address;  // the hardware address
};

// The interfaces under a folder laid out as /sys/class/net, by interface index.
std::vector<TNetInterface> ReadNetInterfaces(const std::string& folder = "/sys/class/net");
// The first Ethernet card's address as 12 lower-case hexadecimal digits; a
// dial-up address ("DEST" and a zero byte) or an all-zero one does not count.
// Empty when no card qualifies.
std::string ChooseMacAddress(const std::vector<TNetInterface>& interfaces);

class TSystemInfo {
 public:
  TSystemInfo();

  std::string MacAddress;
  std::string IpAddress;          // first IPv4 address of the host name, else 127.0.0.1
  std::string SystemLoginName;    // the user
  std::string LoginComputerName;  // the host name
  std::string OsName;
  std::string OsVersion;          // "操作系统版本%d,%d版本序号:%d"
  uint32_t OSBootMode = 0;        // always a normal boot here
  uint64_t MemSize = 0;           // physical memory in bytes
};

}  // namespace loanwell
