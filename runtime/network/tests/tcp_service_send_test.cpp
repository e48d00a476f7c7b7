/*
 * Exercises the way out: SendPacket, SendAndWait and the keep-alive. A packet passes the modules'
 * filters, gets a big-endian copy of its header and is written to the connection; a waiting caller
 * is released by its reply, a time-out, a cancel or the loss of the connection. Blocking calls
 * mostly run on workers, because the main thread has to pump the loop, move the clock or open a
 * gate meanwhile. Packets the tests take from the pool are released by them. The later tests hold
 * threads inside modules or writes to show which locks are not kept there.
 */
#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "platform/core/gbk.h"
#include "runtime/contract/service_module_interfaces.h"
#include "platform/core/event.h"
#include "runtime/network/tests/service_fixture.h"

namespace rt::testing {
namespace {

using testbed::MarketStep;

// Runs SendAndWait on a worker, as a module thread would.
std::future<bool> sendAndWaitAsync(TTCPService& service, TSocketPacket* request) {
  // The request is captured as a bare pointer, so the caller must keep it until the future is
  // ready. A null reply means that only the outcome is wanted.
  return std::async(std::launch::async, [&service, request] { return service.SendAndWait(request, nullptr); });
}

TEST_F(ServiceTest, SendAndWaitAnswersByReturnCodeAndReceiversGetTheReplyToo) {
  // Only "00000" makes the answer true. With any other code here the reply's body becomes the
  // error text behind the code in brackets, as in "[00012]reply".
  struct Case {
    const char* code;
    std::string body;  // as on the wire
    bool answer;
    const char* lastError;
  } cases[] = {{"00000", "reply", true, ""},
               {"00012", "reply", false, "[00012]reply"},
               // The wire speaks GBK; the error text is UTF-8 like every text inside.
               {"10001", platform::toGbk("用户名或密码错误!"), false, "[10001]用户名或密码错误!"}};
  connected();
  RecordingReceiver receiver;
  service_->RegisterProtocol(&receiver, kQuery);
  for (const Case& c : cases) {
    server_.script(kQuery, {MarketStep::reply({kQuery, c.code, 'N', c.body})});
    TSocketPacket* request = packet(kQuery, "ask");
    TSocketPacket* reply = pool_.GetPacket(0);
    // A module thread waits while the main thread hands the same reply to the receiver.
    auto answer = std::async(std::launch::async, [&] { return service_->SendAndWait(request, reply); });
    // Pumps with a zero wait on the future, so the main loop keeps delivering to the receiver
    // while the worker waits for the same reply.
    ASSERT_TRUE(pumpUntil([&] { return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(answer.get(), c.answer) << c.code;
    EXPECT_EQ(service_->GetLastError(), c.lastError);
    EXPECT_EQ(reply->GetBodyText(), c.answer ? "reply" : "") << "a failed reply leaves Reply untouched";
    request->Release();
    reply->Release();
  }
  ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == std::size(cases); }));
  // Receivers get the failed replies as well, and with the bytes of the wire: the third body is
  // still GBK here, although the error text made from it was converted.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(receiver.deliveries[i].body, cases[i].body);
}

TEST_F(ServiceTest, WaitEndsOnTimeOutCancelAndServerClose) {
  connected();
  // Only 0x0103 has a script, which closes the connection. Requests with kQuery are met with
  // silence, so their waits end by other means.
  server_.script(0x0103, {MarketStep::close()});
  TSocketPacket* request = packet(kQuery, "silence");
  TSocketPacket* closing = packet(0x0103, "bye");

  auto timedOut = sendAndWaitAsync(*service_, request);
  // The login is the first packet and the request the second. The clock moves only once the
  // request is out, so the time that passes counts against its wait.
  ASSERT_TRUE(server_.waitReceived(2));
  while (timedOut.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) clock_.advance(1000);
  EXPECT_FALSE(timedOut.get());
  EXPECT_EQ(service_->GetLastError(), "接收[<GREEN>交易服务器</C>]数据<RED>超时</C>!");
  EXPECT_TRUE(module_.waitState(kStateReplyTimeOut));

  auto cancelled = sendAndWaitAsync(*service_, request);
  ASSERT_TRUE(server_.waitReceived(3));
  const auto cancelledAt = std::chrono::steady_clock::now();
  service_->CancelWait();
  EXPECT_FALSE(cancelled.get());
  // Measured in real time while the service clock stands still: the cancel has to wake the waiter
  // directly, not at the next step of some slow poll.
  EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, std::chrono::milliseconds(50));
  EXPECT_EQ(service_->GetLastError(), "手工中断对[<GREEN>交易服务器</C>]的反馈等待");

  // Runs on the test's own thread without moving the clock, so only the server's close can end
  // this wait.
  EXPECT_FALSE(service_->SendAndWait(closing, nullptr));
  EXPECT_EQ(service_->GetLastError(), "与[<GREEN>交易服务器</C>]的连接已被断开!");
  EXPECT_TRUE(module_.waitState(kStateDisconnected));
  request->Release();
  closing->Release();
}

TEST_F(ServiceTest, WaitersOnTwoThreadsEachGetTheirOwnReply) {
  connected();
  // The delay keeps the first wait open, so that both callers can be waiting at once and a reply
  // handed to the wrong one would show.
  server_.script(0x0111, {MarketStep::delay(50), MarketStep::reply({0x0111, "00000", 'N', "first"})});
  server_.script(0x0112, {MarketStep::reply({0x0112, "00000", 'N', "second"})});
  struct Waiter {
    TSocketPacket* request;
    TSocketPacket* reply;
    std::future<bool> answer;
  } waiters[] = {{packet(0x0111, "a"), pool_.GetPacket(0), {}}, {packet(0x0112, "b"), pool_.GetPacket(0), {}}};
  for (Waiter& w : waiters) {
    // Here w names an element of the array, not a copy, so the worker may go on using it after the
    // loop has moved on.
    w.answer = std::async(std::launch::async, [&] { return service_->SendAndWait(w.request, w.reply); });
    // On the first round this waits for two packets, the login and request "a". On the second the
    // count is already reached, so the loop goes straight on.
    ASSERT_TRUE(server_.waitReceived(&w == waiters ? 2 : 1));  // the first request is on the wire first
  }
  // The clock stands still: a waiter whose reply went to the other would wait forever.
  for (Waiter& w : waiters) ASSERT_EQ(w.answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  for (Waiter& w : waiters) EXPECT_TRUE(w.answer.get());
  EXPECT_EQ(waiters[0].reply->GetBodyText(), "first");
  EXPECT_EQ(waiters[1].reply->GetBodyText(), "second");
  for (Waiter& w : waiters) {
    w.request->Release();
    w.reply->Release();
  }
}

// A send without a connection fails at once but sets off connecting as a side effect. The packet
// is not queued: after the login has arrived, "early" must not be among what the server received.
TEST_F(ServiceTest, SendOnAnUnconnectedGroupStartsTheRaceAndFailsAtOnce) {
  addHost(server_.port());
  start();
  TSocketPacket* request = packet(kQuery, "early");
  EXPECT_FALSE(service_->SendAndWait(request, nullptr));
  EXPECT_EQ(service_->GetLastError(), "与[<GREEN>交易服务器</C>]的连接已被断开!");
  ASSERT_TRUE(module_.waitState(kStateConnected));
  ASSERT_TRUE(server_.waitReceived(1));
  for (const auto& in : server_.received()) EXPECT_NE(in.packet.body, "early");
  request->Release();
}

TEST_F(ServiceTest, SendWritesABigEndianHeaderCopyAndLeavesThePacketAsItWas) {
  connected();
  // 300 bytes need both bytes of the length field, 0x012C, and the protocol has two different
  // bytes as well, so a wrong byte order would show in either.
  TSocketPacket* request = packet(0x0A0B, std::string(300, 'x'));
  const std::string before(reinterpret_cast<char*>(request->GetHeader()), 32);
  ASSERT_TRUE(service_->SendPacket(request));
  // Sending the same packet again would expose a header converted in place: the second copy would
  // go out with its bytes swapped back.
  ASSERT_TRUE(service_->SendPacket(request));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(request->GetHeader()), 32), before);
  ASSERT_TRUE(server_.waitReceived(3));
  const auto received = server_.received();
  for (int i : {1, 2}) {
    const std::string& header = received.at(i).header;
    EXPECT_EQ(header.substr(0, 4), std::string("\x01\x2C\x0A\x0B", 4));
    // The literal is split after \0 because "\00" would be read as a single octal escape. The
    // eight bytes are the return code "00000", the flag 'N', a zero byte and '0'.
    EXPECT_EQ(header.substr(4, 8), std::string("00000N\0" "0", 8));
    EXPECT_EQ(received.at(i).packet.body.size(), 300u);
  }
  // The login counts too: 1 + 2 = 3.
  EXPECT_EQ(item_.SendCount.load(), 3);

  // The length field has 16 bits, so 70000 cannot be expressed. The send must be refused with the
  // limit in its text, not go out with a truncated length.
  TSocketPacket* huge = packet(0x0A0B, std::string(70000, 'y'));
  EXPECT_FALSE(service_->SendPacket(huge));
  EXPECT_NE(service_->GetLastError().find("65535"), std::string::npos);
  EXPECT_TRUE(module_.waitState(kStateFailure));
  request->Release();
  huge->Release();
}

// A filter that vetoes what the test says, and throws something that is no
// standard exception for protocol 0x0669.
class VetoFilter : public Implements<TInterfaceModule, ITCP_PacketFilter> {
 public:
  bool FilterSendPacket(TSocketPacket* packet) override { return pass(packet, 0x0666); }
  bool FilterRecvPacket(TSocketPacket* packet) override { return pass(packet, 0x0667); }

 private:
  // Shared by both directions, each with its own vetoed protocol. The int thrown for 0x0669 gets
  // past handlers for std::exception, so the service needs a catch-all in sending as well as in
  // receiving.
  static bool pass(TSocketPacket* packet, uint16_t vetoed) {
    if (packet->GetProtocol() == 0x0669) throw 0x0669;
    return packet->GetProtocol() != vetoed;
  }
};

TEST_F(ServiceTest, FiltersStopSendsAndDropReceivedPackets) {
  connected();
  VetoFilter filter;
  service_->AddServiceModule(&filter);
  // Declared after the filter and thus destroyed before it, so the service lets go of the filter
  // even when an ASSERT leaves the test early.
  struct Remove {
    TTCPService& service;
    VetoFilter& filter;
    ~Remove() { service.RemoveServiceModule(&filter); }
  } remove{*service_, filter};
  RecordingReceiver receiver;
  service_->RegisterProtocols(&receiver, std::vector<uint16_t>{0x0667, 0x0668, 0x0669}.data(), 3);
  TSocketPacket* vetoed = packet(0x0666, "no");
  EXPECT_FALSE(service_->SendPacket(vetoed));
  EXPECT_EQ(service_->GetLastError(), "包过滤失败");
  TSocketPacket* odd = packet(0x0669, "odd");
  EXPECT_FALSE(service_->SendPacket(odd));
  EXPECT_EQ(service_->GetLastError(), "未知异常");
  EXPECT_TRUE(module_.waitState(kStateFailure));
  server_.push({0x0667, "00000", 'N', "dropped"});
  server_.push({0x0669, "00000", 'N', "odd"});
  // Pushed last as a marker. If it is the only delivery, the vetoed packet and the one whose
  // filter threw were both dropped, and reading went on after the exception.
  server_.push({0x0668, "00000", 'N', "kept"});
  ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == 1; }));
  EXPECT_EQ(receiver.deliveries[0].body, "kept");
  const auto lines = logs();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[交易服务器].Execute.Except:未知异常"), lines.end());
  vetoed->Release();
  odd->Release();
}

TEST_F(ServiceTest, KeepAliveRunsOnTheMainLoopWhenAWorkerCreatedTheService) {
  addHost(server_.port());
  // The service is created on a thread that has ended by the next line. A keep-alive timer tied to
  // the creating thread could not fire any more; it has to run on the main loop that pumpUntil
  // drives.
  std::thread([&] { start(); }).join();
  ASSERT_TRUE(service_->Connect(true));
  ASSERT_TRUE(server_.waitReceived(1));
  clock_.advance(5000);
  ASSERT_TRUE(pumpUntil([&] { return server_.received().size() >= 2; }));
  EXPECT_EQ(server_.received().at(1).packet.protocol, testbed::TestServiceModule::kKeepAliveProtocol);
}

// Holds the service thread where its new connection is up and its login not yet sent.
class HoldAtConnected : public Implements<TInterfaceModule, ITCP_StateNotify> {
 public:
  void StateChanged(uint8_t state, const std::string&) override {
    if (state != kStateConnected) return;
    reached.set();
    // Blocks the service's thread inside the notification. The bound of 10 s keeps a failing test
    // from hanging.
    release.wait(10000);
  }
  platform::Event reached{platform::Event::Reset::Manual};
  platform::Event release{platform::Event::Reset::Manual};
};

TEST_F(ServiceTest, NoKeepAliveBeforeTheLoginAndTheFirstAFullIntervalAfterIt) {
  addHost(server_.port());
  start();
  HoldAtConnected hold;
  service_->AddServiceModule(&hold);
  struct Remove {
    TTCPService& service;
    HoldAtConnected& hold;
    ~Remove() {
      // Opened before the removal, so that the service's thread is not left held inside the module
      // that is being taken off.
      hold.release.set();
      service.RemoveServiceModule(&hold);
    }
  } remove{*service_, hold};
  ASSERT_TRUE(service_->Connect(false));
  ASSERT_TRUE(hold.reached.wait(10000));

  // A keep-alive tick while the login is still to go, the group silent since
  // it was made. A tick that meant to send would wait for the held modules;
  // they are let go once the tick is over, or after a bound.
  clock_.advance(item_.KeepOnLine);
  platform::Event tickOver{platform::Event::Reset::Manual};
  // Runs beside the tick because processPending may itself block on the held modules. It releases
  // them once the tick is over or after 3 s, and returns which of the two came first.
  auto letGo = std::async(std::launch::async, [&] {
    const bool over = tickOver.wait(3000);
    hold.release.set();
    return over;
  });
  loop_.processPending();
  tickOver.set();
  EXPECT_TRUE(letGo.get()) << "the tick went for the service modules: it was sending a keep-alive before the login";

  ASSERT_TRUE(waitPost(0x500, item_.ID, 0));  // the login round is over
  // At this point the interval since the login is still 1 ms short, so the tick must send nothing.
  // The further 1000 ms take the next tick past it, and exactly one keep-alive may follow the
  // login.
  clock_.advance(item_.KeepOnLine - 1);
  loop_.processPending();  // a tick 1 ms short of the interval
  clock_.advance(1000);    // the next tick
  ASSERT_TRUE(pumpUntil([&] { return server_.received().size() >= 2; }));
  const auto received = server_.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].packet.protocol, testbed::TestServiceModule::kLoginProtocol);
  EXPECT_EQ(received[1].packet.protocol, testbed::TestServiceModule::kKeepAliveProtocol);
}

// Stamps every packet it passes with the next number, as a sequencing filter would.
class StampingFilter : public Implements<TInterfaceModule, ITCP_PacketFilter> {
 public:
  bool FilterSendPacket(TSocketPacket* packet) override {
    const uint32_t number = next_++;
    // Overwrites the first four bytes of the body, so the packets sent through this filter need a
    // body of at least that size; "####" provides it.
    std::memcpy(packet->GetBody(), &number, sizeof number);
    return true;
  }
  bool FilterRecvPacket(TSocketPacket*) override { return true; }

 private:
  std::atomic<uint32_t> next_{0};
};

TEST_F(ServiceTest, PacketsReachTheWireInTheOrderTheFiltersSawThem) {
  connected();
  StampingFilter stamps;
  service_->AddServiceModule(&stamps);
  // Many threads make a gap between filtering and writing likely to show: if the two were not one
  // unbroken step, a thread could draw 5, be overtaken by the one with 6, and reach the wire after
  // it.
  constexpr int kThreads = 8, kEach = 100;
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        TSocketPacket* numbered = packet(kQuery, "####");
        EXPECT_TRUE(service_->SendPacket(numbered));
        numbered->Release();
      }
    });
  }
  for (std::thread& sender : senders) sender.join();
  service_->RemoveServiceModule(&stamps);
  ASSERT_TRUE(server_.waitReceived(1 + kThreads * kEach));
  const auto received = server_.received();
  int outOfOrder = 0;
  // Entry 0 is the login, sent before the filter was added and so without a number. Entry i
  // therefore carries i - 1: the first numbered packet, at index 1, has 0.
  for (std::size_t i = 1; i < received.size(); ++i) {
    uint32_t number;
    std::memcpy(&number, received[i].packet.body.data(), sizeof number);
    if (number != i - 1) ++outOfOrder;
  }
  EXPECT_EQ(outOfOrder, 0);
}

// Holds the sends of one protocol in its filter until the test opens the gate.
class GateFilter : public Implements<TInterfaceModule, ITCP_PacketFilter> {
 public:
  static constexpr uint16_t kHeld = 0x0701;
  bool FilterSendPacket(TSocketPacket* packet) override {
    if (packet->GetProtocol() != kHeld) return true;
    entered.set();
    // Waits without a limit, so the test has to set the gate on every path before it asks for the
    // result of the held send.
    gate.wait();
    return true;
  }
  bool FilterRecvPacket(TSocketPacket*) override { return true; }
  platform::Event entered{platform::Event::Reset::Manual};
  platform::Event gate{platform::Event::Reset::Manual};
};

TEST_F(ServiceTest, ASendHeldInItsFilterLeavesReceivingFree) {
  connected();
  GateFilter filter;
  service_->AddServiceModule(&filter);
  RecordingReceiver receiver;
  service_->RegisterProtocol(&receiver, 0x0702);
  TSocketPacket* held = packet(GateFilter::kHeld, "held");
  auto sent = std::async(std::launch::async, [&] { return service_->SendPacket(held); });
  ASSERT_TRUE(filter.entered.wait(10000));
  server_.push({0x0702, "00000", 'N', "through"});
  // Kept in a variable instead of asserted, so that the gate opens even if nothing was delivered;
  // otherwise the sender would stay blocked and sent.get() would not return.
  const bool delivered = pumpUntil([&] { return receiver.deliveries.size() == 1; });
  filter.gate.set();
  EXPECT_TRUE(sent.get());
  EXPECT_TRUE(delivered) << "the receive filters waited for a send";
  service_->RemoveServiceModule(&filter);
  held->Release();
}

// A connection whose peer has stopped reading: writes never finish. A write
// without a time limit waits (at most 5 s, to end a failing test) for the close.
class StalledPeer : public Connection {
 public:
  StalledPeer(std::function<void()> duringWrite, std::atomic<bool>& unbounded)
      : duringWrite_(std::move(duringWrite)), unbounded_(unbounded) {}
  bool connected() const override { return !closed_.isSet(); }
  // Holds the reading thread until shutdown() and then ends it with ConnectionLost, as a real
  // connection does when it is closed under a pending read.
  void readExact(void*, std::size_t) override {
    closed_.wait();
    throw ConnectionLost("closed");
  }
  void writeAll(const void*, std::size_t, int timeoutMs) override {
    // Runs the test's probe while the service is in the middle of its write, with whatever locks
    // it holds at that moment still held.
    duringWrite_();
    if (timeoutMs < 0) {
      unbounded_ = true;
      closed_.wait(5000);
    }
    throw ConnectionLost("write timed out");
  }
  void shutdown() override { closed_.set(); }

 private:
  std::function<void()> duringWrite_;
  std::atomic<bool>& unbounded_;
  // Manual reset, so one shutdown() releases both a pending read and a pending write, and
  // connected() stays false from then on.
  platform::Event closed_{platform::Event::Reset::Manual};
};

TEST_F(ServiceTest, KeepAliveToAPeerThatStoppedReadingDisconnectsInsteadOfFreezing) {
  addHost(1);
  // Without a login body no login packet is written, which leaves the keep-alive as the first
  // write to meet the stalled peer.
  module_.setLoginBody("");
  std::atomic<bool> unboundedWrite{false};
  std::atomic<bool> modulesFreeDuringWrite{false};
  start([&](const RaceHost&) -> std::unique_ptr<Connection> {
    return std::make_unique<StalledPeer>(
        [&] {
          // Another thread asks the modules while the keep-alive writes.
          auto answered = std::make_shared<platform::Event>(platform::Event::Reset::Manual);
          // The thread is detached and shares ownership of the event. If GetRecordSize is blocked
          // for longer than the 2 s wait below, it can still set the event later without touching
          // a destroyed one.
          std::thread([this, answered] {
            service_->GetRecordSize(kQuery);
            answered->set();
          }).detach();
          // False if the modules could not be asked within 2 s, which is what happens when the
          // writing thread keeps their lock during the write.
          modulesFreeDuringWrite = answered->wait(2000);
        },
        unboundedWrite);
  });
  ASSERT_TRUE(service_->Connect(true));
  // The interval counts from the end of the login round, which goes on after
  // Connect has returned.
  ASSERT_TRUE(waitPost(0x500, item_.ID, 0));
  clock_.advance(item_.KeepOnLine);
  // The keep-alive runs on the main loop, so the loop has to be pumped. The state is asked for
  // with a wait of only 1 ms to let the pumping go on.
  ASSERT_TRUE(pumpUntil([&] { return module_.waitState(kStateDisconnected, 1, std::chrono::milliseconds(1)); }));
  EXPECT_FALSE(unboundedWrite) << "the keep-alive's write had no time limit";
  EXPECT_TRUE(modulesFreeDuringWrite) << "the keep-alive wrote under the service-module lock";
  EXPECT_EQ(module_.states().back().second, "主动断开与[<RED>交易服务器</C>]的连接!");
  const auto lines = logs();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[交易服务器]:主动断开与服务器的连接"), lines.end());
}

}  // namespace
}  // namespace rt::testing

namespace rt::testing {
namespace {

// A filter that takes itself off the service from its first call.
class OneShotFilter : public Implements<TInterfaceModule, ITCP_PacketFilter> {
 public:
  explicit OneShotFilter(TTCPService& service) : service_(service) {}
  bool FilterSendPacket(TSocketPacket*) override {
    // Changes the service's list of modules from inside the very round that walks it, so removal
    // must neither deadlock with the send nor disturb the walk.
    service_.RemoveServiceModule(this);
    return true;
  }
  bool FilterRecvPacket(TSocketPacket*) override { return true; }

 private:
  TTCPService& service_;
};

class CountingFilter : public Implements<TInterfaceModule, ITCP_PacketFilter> {
 public:
  bool FilterSendPacket(TSocketPacket*) override {
    ++asked;
    return true;
  }
  bool FilterRecvPacket(TSocketPacket*) override { return true; }
  int asked = 0;
};

// The filter that leaves is registered first, so the other two come after the gap. Walking the
// live list by position would skip next, and starting over would ask a filter twice; one call each
// rules out both.
TEST_F(ServiceTest, FilterRemovingItselfFromItsCallLeavesTheOthersAskedOnce) {
  connected();
  OneShotFilter oneShot(*service_);
  CountingFilter next, last;
  service_->AddServiceModule(&oneShot);
  service_->AddServiceModule(&next);
  service_->AddServiceModule(&last);
  TSocketPacket* request = packet(kQuery, "ask");
  EXPECT_TRUE(service_->SendPacket(request));
  EXPECT_EQ(next.asked, 1);
  EXPECT_EQ(last.asked, 1);
  // Only these two are taken off here, since oneShot removed itself during the send. The service
  // outlives these locals and must not keep pointers to them.
  service_->RemoveServiceModule(&next);
  service_->RemoveServiceModule(&last);
  request->Release();
}

}  // namespace
}  // namespace rt::testing
