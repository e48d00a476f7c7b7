/*
 * Follows packets from their arrival to the receivers: joining of continuation parts, dropping of
 * stale ones, one dispatch thread for each protocol family, and delivery on the main thread. A
 * test connects, registers receivers for a protocol, and has the server push packets or posts one
 * locally. It then pumps the main loop until the expected deliveries are there, since without
 * pumping none would arrive. A packet pushed last often serves as a marker that the earlier ones
 * have been dealt with.
 */
#include <algorithm>

#include "platform/core/debug_output.h"
#include "runtime/network/tests/service_fixture.h"

namespace rt::testing {
namespace {

using testbed::MarketPacket;

TEST_F(ServiceTest, ContinuationPacketsAreJoinedAndCutToWholeRecords) {
  // The parts are 25, 20 and 7 bytes long. With records of 10 each part is cut to whole records
  // before joining: 20 + 20 + 0 = 40. Size 0 joins without cutting, 25 + 20 + 7 = 52, and -1 turns
  // joining off, so three deliveries arrive.
  struct Case {
    int32_t recordSize;
    std::vector<std::size_t> delivered;
  } cases[] = {{10, {40}}, {0, {52}}, {-1, {25, 20, 7}}};
  connected();
  uint16_t protocol = 0x0200;
  for (const Case& c : cases) {
    // A new protocol number for each case keeps the record size and any parts of one round out of
    // the next.
    ++protocol;
    module_.setRecordSize(protocol, c.recordSize);
    RecordingReceiver receiver;
    service_->RegisterProtocol(&receiver, protocol);
    server_.push({protocol, "00000", 'Y', std::string(25, 'a')});
    server_.push({protocol, "00000", 'Y', std::string(20, 'b')});
    server_.push({protocol, "00000", 'N', std::string(7, 'c')});
    ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == c.delivered.size(); }));
    for (std::size_t i = 0; i < c.delivered.size(); ++i) EXPECT_EQ(receiver.deliveries[i].body.size(), c.delivered[i]);
    if (c.recordSize == 10) {
      // Rules out cutting after the join, which would give 50 bytes, with five 'a' left in front
      // of the 'b' part.
      EXPECT_EQ(receiver.deliveries[0].body, std::string(20, 'a') + std::string(20, 'b'));
    }
    // The receiver lives for one round only, so the service must forget it before it goes out of
    // scope.
    service_->UnregisterModule(&receiver);
  }
}

TEST_F(ServiceTest, BadMoreIsDroppedAndAStalePartialIsSweptBeforeTheNextPacket) {
  connected();
  module_.setRecordSize(0x0A01, 10);
  RecordingReceiver receiver;
  service_->RegisterProtocols(&receiver, std::vector<uint16_t>{0x0A01, 0x0302}.data(), 2);
  // 'X' is neither "more follows" ('Y') nor "last part" ('N'). The packet must vanish without a
  // delivery and without starting a partial.
  server_.push({0x0A01, "00000", 'X', "junk"});
  server_.push({0x0A01, "00000", 'Y', std::string(30, 'p')});
  // A marker of another protocol: the connection is read in order, so its delivery shows that the
  // two packets before it were read before the clock moves.
  server_.push({0x0302, "00000", 'N', "read"});
  ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == 1; }));
  clock_.advance(5001);
  // The 30 bytes are more than 5000 ms old now and must be swept before this part is looked at.
  // Joined, the result would be 30 + 10 = 40 bytes; alone, the part arrives with all its 15 bytes,
  // not cut to a record of 10.
  server_.push({0x0A01, "00000", 'N', std::string(15, 'n')});
  ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == 2; }));
  EXPECT_EQ(receiver.deliveries[1].body, std::string(15, 'n')) << "the lone last part, whole";
  const auto lines = logs();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[交易服务器]:协议号为[A01]的包接收超时,系统强制回收"), lines.end());
}

TEST_F(ServiceTest, FamiliesGetTheirOwnDispatchThreadAndKeepOrderOnTheMainThread) {
  // Capturing starts before the connection is made, so that the message of each dispatch thread as
  // it starts is caught.
  platform::DebugOutputCapture capture;
  connected();
  RecordingReceiver receiver;
  service_->RegisterProtocols(&receiver, std::vector<uint16_t>{0x0501, 0x0601}.data(), 2);
  // Even numbers go to 0x0501 and odd ones to 0x0601. The two differ in the high byte, which makes
  // them two families with one thread each, as the count of 2 below confirms.
  for (int i = 0; i < 20; ++i) server_.push({static_cast<uint16_t>(i % 2 ? 0x0601 : 0x0501), "00000", 'N', std::to_string(i)});
  ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == 20; }));
  int last[2] = {-1, -1};
  for (const Delivery& d : receiver.deliveries) {
    EXPECT_TRUE(d.onMainThread);
    // Order is tracked for each protocol by itself. The two threads run independently, so 3 may
    // well arrive before 2, but 4 must not arrive before 2.
    int& previous = last[d.protocol == 0x0601];
    EXPECT_GT(std::stoi(d.body), previous);
    previous = std::stoi(d.body);
  }
  const auto messages = capture.messages();
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& m) { return m.rfind("SYS TPacketHandler ThreadID", 0) == 0; }),
            2);
  EXPECT_EQ(item_.RecvCount.load(), 20);
}

// Being an ITCP_PacketCache makes it a different kind of receiver: it is told which protocols are
// registered and gets packets through CachePacket.
class RecordingCache : public Implements<TInterfaceModule, ITCP_PacketCache> {
 public:
  void ModuleRegistered(IInterface* module, uint16_t protocol) override { announced.push_back(protocol); }
  void CachePacket(TSocketPacket* packet) override { cached.push_back(packet->GetBodyText()); }
  std::vector<uint16_t> announced;
  std::vector<std::string> cached;
};

// Both receivers are registered for the same protocol, so only the origin of a packet decides: the
// one from the wire goes to the cache alone, the posted one to the plain receiver alone.
TEST_F(ServiceTest, CacheTakesReceivedPacketsAndPlainReceiversTakeLocalOnes) {
  connected();
  RecordingCache cache;
  RecordingReceiver plain;
  service_->RegisterProtocol(&cache, 0x0701);
  service_->RegisterProtocol(&plain, 0x0701);
  EXPECT_EQ(cache.announced, std::vector<uint16_t>{0x0701});
  server_.push({0x0701, "00000", 'N', "wire"});
  TSocketPacket* local = packet(0x0701, "local");
  service_->PostLocalPacket(local);
  ASSERT_TRUE(pumpUntil([&] { return cache.cached.size() == 1 && plain.deliveries.size() == 1; }));
  EXPECT_EQ(cache.cached[0], "wire");
  EXPECT_EQ(plain.deliveries[0].body, "local");
  local->Release();
}

TEST_F(ServiceTest, ReceiversSurviveEachOtherThrowingReadingAndUnregistering) {
  connected();
  // Registration order matters. The troublemakers come before last, so its two deliveries show
  // that the round went on past both exceptions and past a receiver that removed itself.
  RecordingReceiver thrower, oddThrower, reader, quitter, last;
  thrower.onPacket = [](TSocketPacket*) { throw std::runtime_error("boom"); };
  oddThrower.onPacket = [](TSocketPacket*) { throw 42; };  // not a std::exception
  // Takes itself off in the middle of a delivery round. It has seen "one" by then and must not see
  // "two", and the receivers after it must not be skipped.
  quitter.onPacket = [&](TSocketPacket*) { service_->UnregisterModule(&quitter); };
  for (RecordingReceiver* r : {&thrower, &oddThrower, &reader, &quitter, &last}) service_->RegisterProtocol(r, 0x0801);
  server_.push({0x0801, "00000", 'N', "one"});
  server_.push({0x0801, "00000", 'N', "two"});
  ASSERT_TRUE(pumpUntil([&] { return last.deliveries.size() == 2; }));
  EXPECT_EQ(reader.deliveries.size(), 2u);
  EXPECT_EQ(quitter.deliveries.size(), 1u);
  for (const Delivery& d : last.deliveries) EXPECT_FALSE(d.body.empty()) << "read from the body start";
  const auto lines = logs();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "回调普通模块处理[801]时出错:boom"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "回调普通模块处理[801]时出错:未知异常"), lines.end());
}

}  // namespace
}  // namespace rt::testing

namespace rt::testing {
namespace {

TEST_F(ServiceTest, AnotherThreadMayUnregisterAReceiverWhilePacketsAreDelivered) {
  connected();
  RecordingReceiver stays, leaves;
  std::thread unregistering;
  leaves.onPacket = [&](TSocketPacket*) {
    // The joinable check starts the thread on the first delivery only; assigning to a std::thread
    // that is still joinable would end the program.
    if (!unregistering.joinable()) unregistering = std::thread([&] { service_->UnregisterModule(&leaves); });
  };
  service_->RegisterProtocol(&stays, 0x0901);
  service_->RegisterProtocol(&leaves, 0x0901);
  for (int i = 0; i < 50; ++i) server_.push({0x0901, "00000", 'N', std::to_string(i)});
  ASSERT_TRUE(pumpUntil([&] { return stays.deliveries.size() == 50; }));
  unregistering.join();
  // Read after the join, when UnregisterModule has returned. How many of the 50 packets got
  // through depends on timing, but at least the first did, because it started the thread.
  const std::size_t reached = leaves.deliveries.size();
  EXPECT_GE(reached, 1u);
  // The extra packet is delivered to stays alone; the count of leaves must remain where it was
  // after unregistering.
  server_.push({0x0901, "00000", 'N', "after"});
  ASSERT_TRUE(pumpUntil([&] { return stays.deliveries.size() == 51; }));
  EXPECT_EQ(leaves.deliveries.size(), reached);
}

}  // namespace
}  // namespace rt::testing
