#pragma once
// A service module for tests, standing in for the system module: it reports
// the header size and record sizes, builds login and keep-alive packets and
// records every connection state it is told. Safe from every thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/contract/interface_module.h"
#include "runtime/contract/service_module_interfaces.h"

namespace testbed {

class TestServiceModule
    : public rt::Implements<rt::TInterfaceModule, rt::ITCP_PacketSize, rt::ITCP_LoginPacket, rt::ITCP_KeepOnLine,
                            rt::ITCP_StateNotify> {
 public:
  static constexpr uint16_t kLoginProtocol = 0x0001;
  static constexpr uint16_t kKeepAliveProtocol = 0x0002;

  explicit TestServiceModule(int32_t headerSize = 32) : headerSize_(headerSize) {}

  // The reference to hand to AddServiceModule.
  rt::IInterface* object() { return static_cast<rt::ITCP_PacketSize*>(this); }

  void setRecordSize(uint16_t protocol, int32_t size);
  // Without a login body no login packet is built.
  void setLoginBody(std::string body);

  int32_t GetHeaderSize() override;
  int32_t GetRecordSize(int32_t protocol) override;
  bool BuildLoginPacket(rt::TSocketPacket* packet) override;
  void BuildKeepOnLinePacket(rt::TSocketPacket* packet) override;
  void StateChanged(uint8_t state, const std::string& text) override;

  std::vector<std::pair<uint8_t, std::string>> states() const;
  // Waits (bounded) until `count` states equal to `state` were told.
  bool waitState(uint8_t state, int count = 1, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  const int32_t headerSize_;
  mutable std::mutex m_;
  mutable std::condition_variable changed_;
  std::map<int32_t, int32_t> recordSizes_;
  std::string loginBody_;
  std::vector<std::pair<uint8_t, std::string>> states_;
};

}  // namespace testbed
