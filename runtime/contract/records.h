#pragma once
// Records that cross between the host and the modules by pointer or copy.
// Fields keep the contract's order and widths; offsets are this build's own
// (a module is built by the same toolchain against these declarations).
#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace rt {

struct IInterface;

// TDataInfo.Flags: which value is set.
inline constexpr int32_t kDataInteger = 1;
inline constexpr int32_t kDataString = 2;
inline constexpr int32_t kDataPointer = 4;

// One value kept by name in the host's data provider.
struct TDataInfo {
  std::string Name;  // not filled by the provider: the key is kept beside the record
  int32_t Flags = 0;
  int32_t IntValue = 0;
  std::string StrValue;
  void* PtrValue = nullptr;
  uint8_t Reserved1[12] = {};
  IInterface* IntfValue = nullptr;  // no user; kept null
  uint8_t Reserved2[8] = {};
};

// One Host element of a server group.
struct THostItem {
  std::string Kind;
  std::string Name;
  std::string ShortName;
  std::string WAY;
  std::string IP;
  std::string URL;
  int32_t Port = 0;
  bool ShowTray = false;
  bool HostEncrypt = false;
  int32_t ConnectTimeOut = 0;     // ms
  int32_t ReadTimeOut = 0;        // ms
  int32_t KeepOnLine = 0;         // ms
  int32_t RecvPacketTimeOut = 0;  // ms
  std::string Params;
};

// One server group with its live counters. The counters change from several
// threads and are atomic; the record is shared by pointer and never copied.
struct TServerItem {
  int32_t ID = 0;
  std::string Kind;
  std::string Name;
  std::string ShortName;
  bool ShowTray = false;
  int32_t TryLoginTime = 0;
  std::string Params;
  uint8_t Reserved1 = 0;
  bool HostEncrypt = false;
  bool RandomMode = false;
  int32_t RandomTimeOut = 0;
  int32_t RandomWaitTimeOut = 0;
  int32_t SelectMode = 0;
  int32_t AutoConnectTime = 0;
  int32_t ConnectTimeOut = 0;
  int32_t ReadTimeOut = 0;
  int32_t RecvMultiPacketTimeOut = 0;
  int32_t KeepOnLine = 0;
  std::atomic<int32_t> LinkTag{0};
  std::atomic<int32_t> ActiveCount{0};
  std::atomic<int32_t> FailedCount{0};
  std::atomic<int32_t> ActiveHost{-1};
  int32_t HostCount = 0;
  std::atomic<int32_t> FirstLinkOrder{0};
  std::vector<THostItem> Hosts;
  std::atomic<bool> InUse{false};
  std::atomic<bool> Connected{false};
  std::atomic<uint32_t> LastSendTime{0};  // ms tick
  std::atomic<uint32_t> LastRecvTime{0};  // ms tick
  std::atomic<int32_t> SendCount{0};
  std::atomic<int32_t> SendBytes{0};
  std::atomic<int32_t> RecvCount{0};
  std::atomic<int32_t> RecvBytes{0};
};

// The command-line parameters.
struct TRunParams {
  uint8_t Mode = 0;  // 0 normal, 1 single-order, 2 single-quote
  std::string User;
  std::string Pass;
  std::string FirstModule;
  int32_t FirstFrame = 0;
  std::string WareID;
};

// A module's menu button.
struct TModuleMenuItem {
  std::string Name;  // button hint, passed back to MenuClick
  int32_t Reserved1 = 0;
  std::string Caption;
  int32_t Reserved2 = 0;
  int32_t Tag = 0;
  std::string Group;  // the module group the button activates
};

static_assert(std::is_standard_layout_v<TDataInfo>);
static_assert(std::is_standard_layout_v<THostItem>);
static_assert(std::is_standard_layout_v<TServerItem>);
static_assert(std::is_standard_layout_v<TRunParams>);
static_assert(std::is_standard_layout_v<TModuleMenuItem>);

// Info := all zero, Flags pointer, PtrValue item. How a server group is kept under its Kind.
void ServerItemToDataInfo(TDataInfo& info, TServerItem* item);

}  // namespace rt
