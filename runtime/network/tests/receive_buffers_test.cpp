// A reply of continuation packets that grows past the cap is dropped whole,
// with a log line, and gives every packet back to the pool.
#include "runtime/network/receive_buffers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/core/packet_pool.h"

namespace rt {
namespace {

TEST(ReceiveBuffers, ReplyPastTheSizeCapIsDroppedUpToItsLastPart) {
  TPacketPool pool;
  std::vector<TSocketPacket*> parts;
  std::vector<std::string> dispatched, logged;
  ReceiveBuffers buffers({[](uint16_t) { return 0; },
                          [&](TSocketPacket* packet) {
                            dispatched.push_back(packet->GetBodyText());
                            packet->Release();
                          },
                          [&](const std::string& text) { logged.push_back(text); }},
                         "Trade", 10);
  auto add = [&](const char* body, char more) {
    TSocketPacket* packet = pool.GetPacket(static_cast<int32_t>(std::strlen(body)));
    packet->SetProtocol(0x0A01);
    packet->GetHeader()[9] = static_cast<uint8_t>(more);
    std::memcpy(packet->GetBody(), body, std::strlen(body));
    parts.push_back(packet);
    buffers.Add(packet, 60000);
  };
  add("aaaaaa", 'Y');
  add("bbbbbb", 'Y');  // 12 bytes: past the cap
  add("cccccc", 'Y');
  add("dd", 'N');      // the end of the dropped reply
  add("eeeee", 'Y');
  add("fffff", 'N');   // exactly the cap
  EXPECT_EQ(dispatched, (std::vector<std::string>{"eeeeefffff"}));
  EXPECT_EQ(logged, (std::vector<std::string>{"[Trade]:协议号为[A01]的包超过10字节,系统强制回收"}));
  for (TSocketPacket* packet : parts) {
    EXPECT_EQ(packet->RefCount(), 0);
    EXPECT_FALSE(packet->Pinned());
  }
}

}  // namespace
}  // namespace rt
