#pragma once
// The service object the system module adds to each server group: the header
// size, the login packet after a reconnect, the empty heartbeat, a filter that
// passes everything, and a log of state changes. Called on the connection
// thread, by senders and by the keep-alive timer: it holds no state that is
// not locked.
#include <string>

#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/service_module_interfaces.h"
#include "testbed/corebay/credentials.h"

namespace corebay {

inline constexpr int32_t kHeaderSize = 32;

// The login request body: GBK user and password separated by byte 1.
void WriteLoginRequest(rt::TSocketPacket& packet, const TCredentials& credentials);

class TServiceModule
    : public rt::Implements<rt::TInterfaceModule, rt::ITCP_PacketSize, rt::ITCP_PacketFilter, rt::ITCP_StateNotify,
                            rt::ITCP_LoginPacket, rt::ITCP_KeepOnLine> {
 public:
  TServiceModule(rt::IModuleService& host, std::string kind, const TCredentialStore& credentials)
      : host_(host), kind_(std::move(kind)), credentials_(credentials) {}

  rt::IInterface* Object() { return static_cast<rt::ITCP_PacketSize*>(this); }

  int32_t GetHeaderSize() override { return kHeaderSize; }
  int32_t GetRecordSize(int32_t) override { return -1; }
  bool FilterSendPacket(rt::TSocketPacket*) override { return true; }
  bool FilterRecvPacket(rt::TSocketPacket*) override { return true; }
  void StateChanged(uint8_t state, const std::string& text) override;
  bool BuildLoginPacket(rt::TSocketPacket* packet) override;
  void BuildKeepOnLinePacket(rt::TSocketPacket* packet) override;

 private:
  rt::IModuleService& host_;
  const std::string kind_;
  const TCredentialStore& credentials_;
};

}  // namespace corebay
