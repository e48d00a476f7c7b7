// Continuation packets joined into one reply: what the More byte does, and
// the bound on what partial replies may hold, alone or all together, past
// which a reply is dropped whole with a log line and its memory given back.
#include "runtime/network/receive_buffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/tests/heap_meter.h"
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

// Records what the buffers hand on and log; every part comes from one pool.
class Joins {
 public:
  explicit Joins(int32_t maxJoinedBody = ReceiveBuffers::kMaxJoinedBody)
      : buffers_({[](uint16_t) { return 0; },
                  [this](TSocketPacket* packet) {
                    dispatched.push_back(packet->GetBodyText());
                    packet->Release();
                  },
                  [this](const std::string& text) { logged.push_back(text); }},
                 "Trade", maxJoinedBody) {}

  void add(uint16_t protocol, const std::string& body, char more) {
    TSocketPacket* packet = pool_.GetPacket(static_cast<int32_t>(body.size()));
    packet->SetProtocol(protocol);
    packet->GetHeader()[9] = static_cast<uint8_t>(more);
    std::memcpy(packet->GetBody(), body.data(), body.size());
    parts_.push_back(packet);
    buffers_.Add(packet, 60000);
  }
  void markStale() { buffers_.MarkStale(); }
  bool everyPartGivenBack() {
    for (TSocketPacket* packet : parts_)
      if (packet->RefCount() != 0 || packet->Pinned()) return false;
    return true;
  }

  std::vector<std::string> dispatched, logged;

 private:
  TPacketPool pool_;
  std::vector<TSocketPacket*> parts_;
  ReceiveBuffers buffers_;
};

// 'Y' starts a protocol's first reply; after that any byte but 'N' starts or
// continues one, and 'N' ends it.
TEST(ReceiveBuffers, MoreBytesThatAreNeitherYNorN) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, char>> parts;
    std::vector<std::string> dispatched;
  } cases[] = {
      {"before any reply: no part of one", {{"x", 'X'}, {"n", 'N'}}, {"n"}},
      {"after a reply: starts the next", {{"a", 'Y'}, {"b", 'N'}, {"x", 'X'}, {"n", 'N'}}, {"ab", "xn"}},
      {"inside a reply: more follows", {{"a", 'Y'}, {"x", '\0'}, {"n", 'N'}}, {"axn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Joins joins;
    for (const auto& [body, more] : c.parts) joins.add(0x0A01, body, more);
    EXPECT_EQ(joins.dispatched, c.dispatched);
    EXPECT_TRUE(joins.everyPartGivenBack());
  }
}

// Eight protocols send parts in turn and never end their replies: together
// they never hold more than the bound, and the replies dropped at the loss of
// the connection give their memory back to the system, not only to the pool.
TEST(ReceiveBuffers, PartialRepliesOfAllProtocolsShareTheBoundAndGiveTheirMemoryBack) {
  constexpr std::size_t kMiB = 1024 * 1024;
  constexpr int kProtocols = 8;
  const std::string part(60000, 'p');
  Joins joins;
  platform::testing::HeapPeak heap;
  // 16 MiB asked of each protocol: 128 MiB in all, four times the bound.
  for (std::size_t sent = 0; sent < 16 * kMiB; sent += part.size())
    for (uint16_t p = 0; p < kProtocols; ++p) joins.add(0x0A01 + p, part, 'Y');
  const std::size_t held = heap.growth();
  joins.markStale();
  joins.add(0x0B01, "next", 'N');  // the next packet after a reconnect sweeps them
  heap.stop();

  // Joined packets grow by doubling: within three times the bound.
  EXPECT_LT(heap.peakGrowth(), 3 * ReceiveBuffers::kMaxJoinedBody);
  EXPECT_GT(held, 16 * kMiB) << "the partial replies were held until the loss";
  EXPECT_LT(heap.growth(), 4 * kMiB);
  EXPECT_EQ(joins.dispatched, std::vector<std::string>{"next"});
  EXPECT_NE(std::find_if(joins.logged.begin(), joins.logged.end(),
                         [](const std::string& line) {
                           return line.find("]的包与其他协议未收完的包共超过33554432字节,系统强制回收") != std::string::npos;
                         }),
            joins.logged.end());
  EXPECT_TRUE(joins.everyPartGivenBack());
}

}  // namespace
}  // namespace rt
