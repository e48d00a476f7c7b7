/*
 * Exercises how a TTCPService group gains, loses and regains its connection, and what its modules
 * are told on the way. A test adds hosts, creates the service through start() or by hand, and then
 * sets off the race with Connect or SetAutoReconnect. Peers are the fixture's server, ports that
 * refuse or hang, or connectors with scripted outcomes. Service time comes from a clock the test
 * moves by hand, so a wait that ends while the clock stands still was released by an event and not
 * by its time-out. Module states, log lines and status texts then show which path the service
 * took.
 */
#include <algorithm>
#include <future>

#include "platform/core/debug_output.h"
#include "platform/net/tests/refusing_port.h"
#include "runtime/contract/error.h"
#include "runtime/contract/service_module_interfaces.h"
#include "runtime/network/tests/fake_connector.h"
#include "runtime/network/tests/service_fixture.h"

namespace rt::testing {
namespace {

using platform::testing::refusingPort;

using testbed::TestServiceModule;

TEST_F(ServiceTest, RaceWinsTheLiveHostAmongRefusedAndHangingOnesAndLogsInFirst) {
  HangingHost hanging;
  // Hosts are numbered from 0 in the order they are added: refusing is 0, hanging is 1 and the
  // live server is 2, which is the ActiveHost expected below.
  addHost(refusingPort());
  addHost(hanging.port());
  addHost(server_.port());
  start();
  ASSERT_TRUE(service_->Connect(true));
  EXPECT_TRUE(service_->GetConnected());
  EXPECT_EQ(item_.ActiveHost.load(), 2);
  EXPECT_TRUE(item_.Connected.load());
  ASSERT_TRUE(server_.waitReceived(1));
  EXPECT_EQ(server_.received().at(0).packet.protocol, TestServiceModule::kLoginProtocol);
  EXPECT_EQ(server_.received().at(0).packet.body, "login");
  ASSERT_TRUE(module_.waitState(kStateConnected));
  EXPECT_EQ(module_.states().front().first, kStateConnecting);
  EXPECT_TRUE(waitPost(0x500, 3, 0));  // the race's end, after the login
}

TEST_F(ServiceTest, HeaderSizeMustComeFromAModuleAndFitTheHeader) {
  // Size 0 must give the same error as having no module with the interface, while 40 and 2 lie
  // just outside either end of the range 4 to 32 and must be named in the text.
  struct Case {
    int32_t headerSize;
    const char* error;
  } cases[] = {
      {0, "[交易服务器]未找到实现<RED>ITCP_PacketSize</C>接口的模块,不能进行连接!"},
      {40, "[交易服务器]包头长度40无效,必须在4到32之间,不能进行连接!"},
      {2, "[交易服务器]包头长度2无效,必须在4到32之间,不能进行连接!"},
  };
  addHost(server_.port());
  TTCPService service(nullptr, pool_, item_, environment());
  // One service serves all three cases. Each round's module is taken off before it goes out of
  // scope, so the next Connect asks only the module of its own round.
  for (const Case& c : cases) {
    TestServiceModule sizes(c.headerSize);
    service.AddServiceModule(sizes.object());
    try {
      service.Connect(false);
      // Reached only when Connect returns normally. A bad size has to come out as an exception on
      // the caller's thread, even though waiting was not asked for.
      ADD_FAILURE() << c.headerSize;
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    service.RemoveServiceModule(sizes.object());
  }
  // The size is checked before any host is dialled, so the live server must not have seen a single
  // connection.
  EXPECT_EQ(server_.connections(), 0);
}

// With six header bytes on the wire, only length, protocol and the first two digits of the return
// code arrive. The rest of the reply's header has to hold defaults: byte 9 is the continuation
// flag, and a leftover value there other than 'N' could make a complete reply look unfinished.
TEST_F(ServiceTest, ShortHeaderSizeFramesRepliesWithFreshDefaults) {
  testbed::MarketServer shortServer(6);
  shortServer.script(kQuery, {testbed::MarketStep::reply({kQuery, "00000", 'N', "six"})});
  addHost(shortServer.port());
  // Built by hand instead of through start(), so that sixBytes is the module that supplies the
  // header size.
  service_ = std::make_unique<TTCPService>(nullptr, pool_, item_, environment());
  TestServiceModule sixBytes(6);
  service_->AddServiceModule(sixBytes.object());
  ASSERT_TRUE(service_->Connect(true));
  TSocketPacket* request = packet(kQuery, "q");
  TSocketPacket* reply = pool_.GetPacket(0);
  EXPECT_TRUE(service_->SendAndWait(request, reply)) << service_->GetLastError();
  EXPECT_EQ(reply->GetBodyText(), "six");
  EXPECT_EQ(reply->GetHeader()[9], 'N');  // beyond the six header bytes read
  request->Release();
  reply->Release();
  service_.reset();  // before its module and server go
}

// The host's line is "Telecom" and the wanted one is "Mobile", so the race has nobody to dial.
// Connect(false) still returns true because it only starts the attempt; the failure is reported
// later, once the moved clock has passed the time-out.
TEST_F(ServiceTest, LineMatchingNoHostFailsAfterConnectTimeOut) {
  addHost(server_.port(), "Telecom");
  defaultWay_ = "Mobile";
  start();
  ASSERT_TRUE(service_->Connect(false));
  ASSERT_TRUE(advanceUntilState(kStateFailure, 1, 1000));
  EXPECT_EQ(module_.states().back().second, "连接[<RED>交易服务器</C>]超时");
  EXPECT_EQ(server_.connections(), 0);
}

TEST_F(ServiceTest, ConnectWaitEndsWhenEveryHostRefused) {
  addHost(refusingPort());
  addHost(refusingPort());
  start();
  // Connect(true) blocks its caller, so it runs on a worker while this thread measures in real
  // time whether it comes back.
  auto answer = std::async(std::launch::async, [&] { return service_->Connect(true); });
  // The clock stands still: only the race's end can release the caller.
  const bool ended = answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Frees a caller that is still waiting, so that answer.get() below returns and the test ends
  // with a message instead of hanging.
  if (!ended) clock_.advance(item_.ConnectTimeOut + 100);
  EXPECT_TRUE(ended) << "Connect(true) waited out its time-out after every host refused";
  EXPECT_FALSE(answer.get());
  EXPECT_EQ(service_->GetLastError(), "无法与服务器建立连接");
  EXPECT_TRUE(module_.waitState(kStateFailure));
}

TEST_F(ServiceTest, ServerCloseGivesDisconnectedAndAutomaticReconnectWithFreshLogin) {
  connected();
  service_->SetAutoReconnect(true);
  server_.closeClient();
  ASSERT_TRUE(module_.waitState(kStateDisconnected));
  EXPECT_FALSE(item_.Connected.load());
  // The group closes its side as Disconnect does, with its texts.
  EXPECT_EQ(module_.states().back().second, "主动断开与[<RED>交易服务器</C>]的连接!");
  const auto lines = logs();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[交易服务器]:主动断开与服务器的连接"), lines.end());
  // The count is 2 because connected() already produced the first Connected state. Moving the
  // clock lets the pause before the reconnect run out.
  ASSERT_TRUE(advanceUntilState(kStateConnected, 2));
  ASSERT_TRUE(server_.waitReceived(2));
  const auto received = server_.received();
  // Entry 0 is the login of the first connection. Entry 1 has to be a login again and come over
  // connection 2, which shows that the reconnect does not rely on the earlier login.
  EXPECT_EQ(received.at(1).connection, 2);
  EXPECT_EQ(received.at(1).packet.protocol, TestServiceModule::kLoginProtocol);
}

TEST_F(ServiceTest, ConnectWaitOutlastsAFailedRaceWhenAReconnectFollows) {
  auto links = std::make_shared<SequenceConnector>();
  // Outcomes are used up in order, one for each attempt: the first failure is awaited below before
  // Connect is called, the second may fall into its wait, and the third succeeds. A caller that
  // gave up at a failed race would return false.
  links->push({false, false, true});
  addHost(1);
  // The clock is moved to get past the reconnect pauses, and the same clock measures the connect
  // time-out. A large value keeps those steps from ending the wait that is being tested.
  item_.ConnectTimeOut = 60000;
  start(links->connector());
  service_->SetAutoReconnect(true);
  ASSERT_TRUE(advanceUntilState(kStateFailure, 1));
  auto answer = std::async(std::launch::async, [&] { return service_->Connect(true); });
  ASSERT_TRUE(advanceUntilState(kStateConnected, 1));
  EXPECT_TRUE(answer.get()) << "the reconnect came within the connect time-out";
}

TEST_F(ServiceTest, ConnectWaitEndsWhenItsRaceWasWonAndTheConnectionLostAgain) {
  auto links = std::make_shared<SequenceConnector>();
  links->push({true});
  addHost(1);
  module_.setLoginBody("");
  start(links->connector());
  // The server accepts and closes at once, while the waiter is busy elsewhere.
  loop_.post([&] {
    // Connect(true) below occupies this thread, so the posted step runs from within its wait. It
    // returns only after the loss has been reported, so the waiter next looks when the connection
    // has already come and gone and must conclude that from the finished race.
    if (module_.waitState(kStateConnected)) links->loseLast();
    module_.waitState(kStateDisconnected);
  });
  // The clock stands still: only the race's end can release the caller.
  std::atomic<bool> done{false}, waitedOut{false};
  // Gives the wait 500 sleeps of 10 ms, about 5 s of real time. If it is still blocked then, the
  // clock is moved past the time-out to free it, and waitedOut records that this was needed.
  std::thread watchdog([&] {
    for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!done) {
      waitedOut = true;
      clock_.advance(item_.ConnectTimeOut + 100);
    }
  });
  EXPECT_FALSE(service_->Connect(true));
  done = true;
  // The join comes before waitedOut is read and before the locals used by the thread go out of
  // scope.
  watchdog.join();
  EXPECT_FALSE(waitedOut) << "Connect(true) waited out its time-out after its race was won";
}

TEST_F(ServiceTest, FailedReconnectsAreCountedOnlyUntilAHostIsFound) {
  platform::DebugOutputCapture traces;
  auto links = std::make_shared<SequenceConnector>();
  addHost(1);
  // The limit is one failed attempt: the second failure in a row brings up the status text, a
  // single one does not.
  item_.TryLoginTime = 1;
  module_.setLoginBody("");  // no login packet: finding a host alone resets the count
  start(links->connector());

  // The first outcome serves Connect. After the loss, two attempts fail and the third finds the
  // host, which gives the traces for attempts 1 and 2 and one status text.
  links->push({true, false, false, true});
  ASSERT_TRUE(service_->Connect(true));
  service_->SetAutoReconnect(true);
  links->loseLast();
  ASSERT_TRUE(advanceUntilState(kStateConnected, 2));
  {
    // The lock covers only the reading of statusTexts_ and is let go before the clock is driven on
    // to the next reconnect.
    std::lock_guard lock(m_);
    std::string seen;
    for (auto& st : module_.states()) seen += std::to_string(st.first) + ":" + st.second + " ";
    ASSERT_EQ(statusTexts_.size(), 1u) << seen;
    EXPECT_EQ(statusTexts_[0], "交易服务器断开,请检查网络连接!");
  }
  // One more failure before a success. Had the count carried on from the earlier loss, this would
  // be traced as attempt 3 and raise a second status text; instead it is attempt 1 again.
  links->push({false, true});
  links->loseLast();
  ASSERT_TRUE(advanceUntilState(kStateConnected, 3));
  std::lock_guard lock(m_);
  EXPECT_EQ(statusTexts_.size(), 1u);  // one failure after a found host stays below the limit
  std::vector<std::string> attempts;
  for (const std::string& trace : traces.messages())
    if (trace.find("登录") != std::string::npos) attempts.push_back(trace);
  EXPECT_EQ(attempts, (std::vector<std::string>{"☆ 正在尝试第1次登录交易服务器", "☆ 正在尝试第2次登录交易服务器",
                                                "☆ 正在尝试第1次登录交易服务器"}));
}

// A login builder that fails. The service has to catch the Error on its own thread, log its text
// and carry on with the connection.
class ThrowingLogin : public Implements<TInterfaceModule, ITCP_LoginPacket> {
 public:
  bool BuildLoginPacket(TSocketPacket*) override { throw Error("login refused"); }
};

TEST_F(ServiceTest, ModuleThrowingFromItsLoginBuilderLeavesTheGroupReading) {
  ThrowingLogin thrower;
  addHost(server_.port());
  start();
  service_->AddServiceModule(&thrower);
  server_.script(kQuery, {testbed::MarketStep::reply({kQuery, "00000", 'N', "still here"})});
  ASSERT_TRUE(service_->Connect(true));
  // The thrower sits beside the module that start() set up, and that module's login must still
  // reach the server in spite of the exception.
  ASSERT_TRUE(server_.waitReceived(1));
  TSocketPacket* request = packet(kQuery, "ask");
  TSocketPacket* reply = pool_.GetPacket(0);
  EXPECT_TRUE(service_->SendAndWait(request, reply)) << service_->GetLastError();
  EXPECT_EQ(reply->GetBodyText(), "still here");
  const auto lines = logs();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[交易服务器].Execute.Except:login refused"), lines.end());
  request->Release();
  reply->Release();
  service_.reset();  // before the thrower goes
}

TEST_F(ServiceTest, EveryThreadWaitingInConnectSeesTheConnection) {
  auto links = std::make_shared<FakeConnector>();
  // Keeps the only link from completing until open(0), so that both callers can be inside
  // Connect(true) when the connection comes up. One signal then has to release two waiters, not
  // just the first to wake.
  links->set(0, LinkOutcome::WaitsForGate);
  addHost(1);
  start(links->connector());
  auto connect = [&] { return std::async(std::launch::async, [&] { return service_->Connect(true); }); };
  auto first = connect(), second = connect();
  ASSERT_TRUE(module_.waitState(kStateConnecting));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // lets both callers reach their wait
  links->open(0);
  // The clock stands still: a caller that missed the connected signal would wait forever.
  ASSERT_EQ(first.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  ASSERT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(first.get());
  EXPECT_TRUE(second.get());
}

TEST_F(ServiceTest, AutoReconnectNeedsAnAutoConnectTimeAndStartsAFramedRace) {
  addHost(server_.port());
  item_.AutoConnectTime = 0;
  start();
  service_->SetAutoReconnect(true);
  // With an AutoConnectTime of 0 the request is refused without an exception, and only the getter
  // shows it. The same call is accepted once the time is 3000.
  EXPECT_FALSE(service_->GetAutoReconnect());
  item_.AutoConnectTime = 3000;
  // No Connect came first: the race itself asks the modules for the header size.
  service_->SetAutoReconnect(true);
  EXPECT_TRUE(service_->GetAutoReconnect());
  ASSERT_TRUE(advanceUntilState(kStateConnected, 1));  // at once, or after the pause if the thread was not waiting yet
  ASSERT_TRUE(server_.waitReceived(1));
  // A pushed packet can only be cut out of the stream if the header size is known, so its intact
  // body proves that the race fetched the size without a Connect.
  RecordingReceiver receiver;
  service_->RegisterProtocol(&receiver, kQuery);
  server_.push({kQuery, "00000", 'N', "framed"});
  ASSERT_TRUE(pumpUntil([&] { return !receiver.deliveries.empty(); }));
  EXPECT_EQ(receiver.deliveries[0].body, "framed");
}

TEST_F(ServiceTest, ServerTimeStartsAtLocalTimeAndRunsWithTheTickAcrossItsWrap) {
  start();
  EXPECT_NEAR(service_->GetServerTime(), 46024 + 9.5 / 24, 1e-9);  // 2 January 2026, 9:30
  // This is 256 ms below the top of a 32-bit tick, so the tick passes through 0 soon after the
  // clock moves. It is set before SetServerTime, so the new base is taken from this high tick.
  clock_.setTick(0xFFFFFF00u);
  service_->SetServerTime(45000.5);
  clock_.advance(6 * 3600000);  // the tick wraps on the way
  // Times are counted in days: 6 hours are 0.25, and 45000.5 + 0.25 = 45000.75. A difference that
  // was not taken modulo 2^32 would be wildly off here.
  EXPECT_NEAR(service_->GetServerTime(), 45000.75, 1e-9);
}

// Closes the group as soon as it is told it connected, before the read loop runs.
class DisconnectOnConnect : public Implements<TInterfaceModule, ITCP_StateNotify> {
 public:
  // Refers to the caller's pointer rather than to the service, because this module is made before
  // the service exists. The pointer has to be filled in before the first state change.
  explicit DisconnectOnConnect(TTCPService*& service) : service_(service) {}
  void StateChanged(uint8_t state, const std::string&) override {
    if (state == kStateConnected) service_->Disconnect();
  }

 private:
  TTCPService*& service_;
};

TEST_F(ServiceTest, DisconnectBeforeTheReadLoopStillReportsTheLossWithItsText) {
  auto links = std::make_shared<SequenceConnector>();
  links->push({true});
  addHost(1);
  module_.setLoginBody("");
  auto env = environment();
  env.connector = links->connector();
  TTCPService* service = nullptr;
  DisconnectOnConnect closer(service);
  service_ = std::make_unique<TTCPService>(nullptr, pool_, item_, env);
  // Must come before Connect: StateChanged follows this pointer from the service's thread as soon
  // as the race is won.
  service = service_.get();
  service_->AddServiceModule(module_.object());
  service_->AddServiceModule(&closer);
  service_->Connect(false);
  ASSERT_TRUE(module_.waitState(kStateDisconnected));
  EXPECT_EQ(module_.states().back().second, "主动断开与[<RED>交易服务器</C>]的连接!");
  EXPECT_FALSE(service_->GetConnected());
  service_.reset();  // before its module goes
}

}  // namespace
}  // namespace rt::testing
