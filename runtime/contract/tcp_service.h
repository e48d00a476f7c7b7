/*
 * Declares the calls through which a module uses one server group's connection: registering for
 * protocols, connecting, exchanging packets and reading the group's state. Modules reach each call
 * by its position in the virtual table, so the order of declarations is binding.
 */
#pragma once
// The network service of one server group, as modules see it. "module" is an
// object reference that the service later asks for the receiver and
// service-module interfaces.
#include <cstdint>
#include <string>

#include "runtime/contract/interface.h"

namespace rt {

// Only pointers to these two types appear below, so including this header does not pull in their
// definitions.
class TSocketPacket;
struct TServerItem;

// The number after each operation is its slot. Counting starts at 3 because the inherited
// IInterface operations take 0 to 2; a declaration put in the middle would shift every later one.
struct ITCPService : IInterface {
  static constexpr Guid IID = guid("{A8416CDF-AD6F-4AB1-9C84-98941E732B21}");
  // The array carries no length of its own, so count must give the number of protocols.
  virtual void RegisterProtocols(IInterface* module, const uint16_t* protocols, int32_t count) = 0;  // 3
  virtual void RegisterProtocol(IInterface* module, uint16_t protocol) = 0;                        // 4
  virtual void UnregisterModule(IInterface* module) = 0;                                          // 5
  virtual bool AddServiceModule(IInterface* module) = 0;                                          // 6
  virtual void RemoveServiceModule(IInterface* module) = 0;                                       // 7
  virtual bool Connect(bool wait) = 0;                                                            // 8
  virtual bool GetConnected() = 0;                                                                // 9
  virtual void Disconnect() = 0;                                                                  // 10
  virtual TSocketPacket* GetPacket(int32_t size) = 0;                                             // 11
  virtual void PostLocalPacket(TSocketPacket* packet) = 0;                                        // 12
  virtual bool SendAndWait(TSocketPacket* request, TSocketPacket* reply) = 0;                     // 13
  virtual void CancelWait() = 0;                                                                  // 14
  virtual bool SendPacket(TSocketPacket* packet) = 0;                                             // 15
  // Takes the kState constants, 0 to 4.
  virtual void NotifyState(uint8_t state, const std::string& text) = 0;                           // 16
  virtual std::string GetLastError() = 0;                                                         // 17
  virtual double GetServerTime() = 0;                                                             // 18
  virtual void SetServerTime(double value) = 0;                                                   // 19
  virtual bool GetAutoReconnect() = 0;                                                            // 20
  virtual void SetAutoReconnect(bool value) = 0;                                                  // 21
  // Shares its name with ITCP_PacketSize::GetRecordSize but is a separate operation, at slot 22
  // here and slot 4 there.
  virtual int32_t GetRecordSize(int32_t protocol) = 0;                                            // 22
  // A pointer, since the atomic counters make the record impossible to copy.
  virtual TServerItem* GetServerItem() = 0;                                                       // 23
};

}  // namespace rt
