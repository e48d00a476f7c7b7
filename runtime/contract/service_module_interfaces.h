#pragma once
// Interfaces of the objects added with ITCPService::AddServiceModule; called
// on the thread doing the work, under the group's service-module lock.
#include <cstdint>
#include <string>

#include "runtime/contract/interface.h"

namespace rt {

class TSocketPacket;

struct ITCP_PacketSize : IInterface {
  static constexpr Guid IID = guid("{628DD055-3014-4013-97AD-5C5E678B12A6}");
  virtual int32_t GetHeaderSize() = 0;  // 3: header bytes on the wire, 1 to 32
  // 4: -1 unknown, 0 join without cutting, above 0 the size of one record
  virtual int32_t GetRecordSize(int32_t protocol) = 0;
};

struct ITCP_PacketFilter : IInterface {
  static constexpr Guid IID = guid("{432C88C0-26BD-42A7-BAFF-F1D90D806FF1}");
  virtual bool FilterSendPacket(TSocketPacket* packet) = 0;  // 3: false stops the send
  virtual bool FilterRecvPacket(TSocketPacket* packet) = 0;  // 4: false drops the packet
};

// Connection states reported by StateChanged and NotifyState.
inline constexpr uint8_t kStateConnecting = 0;
inline constexpr uint8_t kStateConnected = 1;
inline constexpr uint8_t kStateDisconnected = 2;
inline constexpr uint8_t kStateReplyTimeOut = 3;
inline constexpr uint8_t kStateFailure = 4;

struct ITCP_StateNotify : IInterface {
  static constexpr Guid IID = guid("{4BD576F3-7292-4E8A-920C-42EF9CD29169}");
  virtual void StateChanged(uint8_t state, const std::string& text) = 0;  // 3
};

struct ITCP_LoginPacket : IInterface {
  static constexpr Guid IID = guid("{EA86F019-EFEB-4CBB-A73B-B4CD1F53B779}");
  virtual bool BuildLoginPacket(TSocketPacket* packet) = 0;  // 3: true sends it
};

struct ITCP_KeepOnLine : IInterface {
  static constexpr Guid IID = guid("{F51D42C0-D082-4115-9FE9-BD9DF00B4E6C}");
  virtual void BuildKeepOnLinePacket(TSocketPacket* packet) = 0;  // 3: then sent
};

}  // namespace rt
