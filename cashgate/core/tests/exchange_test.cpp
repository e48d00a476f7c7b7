// One exchange over the shared connection: packets, keys, errors, time-outs
// and the connection's life between requests.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "cashgate/core/requests.h"
#include "cashgate/core/tests/bank_test_support.h"
#include "platform/core/tests/heap_meter.h"
#include "platform/data/binary_data_packet.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/fund_server.h"

namespace cashgate {
namespace {

using testbed::FundAction;
using testbed::FundRequest;
using testbed::ReplyHead;
using testing::rows;
using Actions = std::vector<FundAction>;

// Runs real requests against a scripted fund server on the loopback. The connection, key and login
// data live in the shared bankUnit(), so SetUp resets them and TearDown disconnects while the
// server still exists. The ini gives a text to return code 10015 only; other codes have to fall
// back on the server's own words.
class Exchange : public ::testing::Test {
 protected:
  explicit Exchange(const std::string& system = "") : bank(testing::bankIniText(system, "[ReturnCode]\r\n10015=账户已冻结\r\n")) {}
  void SetUp() override { testing::resetUnit(server.port()); }
  void TearDown() override { bankUnit().MoneyClient.Disconnect(); }

  void reply(const std::string& code, Actions actions) {
    // The actions are captured by value because the handler runs when the request arrives, after
    // this parameter is gone.
    server.script(code, [actions](const FundRequest&) { return actions; });
  }
  // 90011 answered with the given packets.
  bool queryMarket(Actions actions, TQueryMarketMoney& request) {
    // The script has to be in place before Execute, which sends the request and reads the whole
    // reply before it returns.
    reply("90011", std::move(actions));
    request.OwnerWnd = &owner;
    return request.Execute();
  }

  testing::BankFolder bank;
  testbed::FundServer server;
  testing::RecordingOwner owner;
};

// The last argument of textPacket says whether the reply ends there. The first packet fixes the
// column names and later ones only add rows, so the differing X and Y must leave no trace in the
// result.
TEST_F(Exchange, MultiPacketRowsTakeNamesFromTheFirstPacket) {
  TQueryMarketMoney request;
  ASSERT_TRUE(queryMarket({FundAction::send(testbed::textPacket("90011", {"A", "B"}, {{"1", "2"}}, false)),
                           FundAction::send(testbed::textPacket("90011", {"X", "Y"}, {{"3", "4"}, {"5", "6"}}, false)),
                           FundAction::send(testbed::textPacket("90011", {"X", "Y"}, {{"7", "8"}}, true))},
                          request));
  EXPECT_EQ(request.Results.fieldDefs()[1].name, "B");
  EXPECT_EQ(rows(request.Results),
            (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}));
}

// The same request object runs twice. The second reply has to replace the rows of the first and
// also remove the index put on them, otherwise new rows would be filed under an order chosen for
// the old ones.
TEST_F(Exchange, SortOrderOfAGridIsDroppedBeforeNewRows) {
  TQueryMarketMoney request;
  ASSERT_TRUE(queryMarket({FundAction::send(testbed::textPacket("90011", {"A"}, {{"1"}, {"2"}}))}, request));
  request.Results.addIndex("byA", "A", {false, true});
  request.Results.setIndexName("byA");
  ASSERT_TRUE(queryMarket({FundAction::send(testbed::textPacket("90011", {"A"}, {{"3"}, {"4"}}))}, request));
  EXPECT_FALSE(request.Results.hasIndex("byA"));
  EXPECT_EQ(rows(request.Results), (std::vector<std::vector<std::string>>{{"3"}, {"4"}}));
}

TEST_F(Exchange, ServerErrorsUseTheConfiguredTextOrTheServers) {
  const std::string refused = platform::toGbk("密码错误");
  // ReturnMsg keeps what the server said, while Message is what the user reads: the code, " : "
  // and the configured text if the ini has one. So 10015 shows the ini's text although the server
  // sent another, and 21030, absent from the ini, shows the server's.
  const struct {
    const char* what;
    std::string packet;
    const char* code;
    const char* serverText;
    const char* message;
  } cases[] = {
      {"configured text", testbed::errorPacket("90011", "10015", refused), "10015", "密码错误", "10015 : 账户已冻结"},
      {"server's text", testbed::errorPacket("90011", "21030", refused), "21030", "密码错误", "21030 : 密码错误"},
      // The body holds no code: the head's return code still names the error.
      {"no body", testbed::framePacket(testbed::replyPayload({"90011", "10015", 0, true}, "")), "10015", "",
       "10015 : 账户已冻结"},
      {"column names only",
       testbed::framePacket(testbed::replyPayload({"90011", "21030", 2, true}, "RetCode\bRetMsg\b")), "21030", "",
       "21030 : "},
      // A refusal is read whatever its head's transaction code says.
      {"under another code", testbed::errorPacket("90002", "10015", refused), "10015", "密码错误", "10015 : 账户已冻结"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TQueryMarketMoney request;
    EXPECT_FALSE(queryMarket({FundAction::send(c.packet)}, request));
    EXPECT_EQ(request.ReturnCode, c.code);
    EXPECT_EQ(request.ReturnMsg, c.serverText);
    EXPECT_EQ(request.Message, c.message);
    // A warning: the transfer window logs it in red.
    EXPECT_EQ(owner.messages.back(), (testing::OwnerRecord{c.message, 1}));
  }
}

// A key packet is not the reply: the exchange takes over the key and reads on. In the third case
// the key packet is itself scrambled with the key in force, so it must be decoded with the old key
// before the new one applies to the packet after it.
TEST_F(Exchange, ScrambledRepliesAndKeyPackets) {
  const std::string payload = testbed::replyPayload({"90011", "00000", 1, true}, "Col\bvalue\b");
  const struct {
    const char* what;
    Actions actions;
    std::string keyAfter;
  } cases[] = {
      {"scrambled with the first key", {FundAction::send(testbed::scrambledPacket(payload, "60394172"))}, "60394172"},
      {"plain key, then scrambled",
       {FundAction::send(testbed::keyPacket("K2x", "", false)), FundAction::send(testbed::scrambledPacket(payload, "K2x"))},
       "K2x"},
      {"scrambled key, then scrambled",
       {FundAction::send(testbed::keyPacket("NEWKEY99", "60394172", true)),
        FundAction::send(testbed::scrambledPacket(payload, "NEWKEY99"))},
       "NEWKEY99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a known key, so a key left by the case before cannot make it pass.
    bankUnit().SessionKey = "60394172";
    TQueryMarketMoney request;
    ASSERT_TRUE(queryMarket(c.actions, request)) << request.Message;
    EXPECT_EQ(request.Results.text("Col"), "value");
    // The connection closes after the reply (connect style off), which resets the key.
    EXPECT_EQ(bankUnit().SessionKey, "60394172");
  }
}

// Putting the first key back must not hang on the connection's event receiver. The second request
// takes that role when it is made and gives it up when it is freed, so the kept request runs
// without one.
TEST_F(Exchange, EveryNewConnectionStartsWithTheFirstKeyWhoeverGetsTheEvents) {
  const std::string payload = testbed::replyPayload({"90011", "00000", 1, true}, "Col\bvalue\b");
  TQueryMarketMoney kept;  // made first and kept, as a window keeps some requests
  { TQueryRateMore passing; }  // made and freed later: the connection's events have no receiver now
  reply("90011", {FundAction::send(testbed::keyPacket("K2x", "", false)),
                  FundAction::send(testbed::scrambledPacket(payload, "K2x"))});
  ASSERT_TRUE(kept.Execute()) << kept.Message;
  // The exchange switched to the key it was sent. Had that key outlived the connection, the next
  // reply, scrambled with the first key again, would decode to garbage.
  EXPECT_EQ(bankUnit().SessionKey, kInitialSessionKey);
  // The next connection's server scrambles with the first key again.
  reply("90011", {FundAction::send(testbed::scrambledPacket(payload, std::string(kInitialSessionKey)))});
  ASSERT_TRUE(kept.Execute()) << kept.Message;
  EXPECT_EQ(kept.Results.text("Col"), "value");
}

TEST_F(Exchange, SqlReplyOverThreePacketsWithAKeyPacketBetweenFillsADataSet) {
  const std::string packet = testbed::stringDataPacket({"BankID", "BankName"}, {{"B01", "甲"}, {"B02", "乙"}, {"B03", "丙"}});
  // The division rounds down, so the last part runs to the end of the packet and takes the
  // remainder: 100 bytes would travel as 33, 33 and 34.
  const size_t third = packet.size() / 3;
  reply("80003", {FundAction::send(testbed::binaryPacket("80003", packet.substr(0, third), false)),
                  FundAction::send(testbed::keyPacket("K9", "", false)),
                  FundAction::send(testbed::binaryPacket("80003", packet.substr(third, third), false)),
                  FundAction::send(testbed::scrambledPacket(
                      testbed::replyPayload({"80003", "00000", 1, true}, "D\b" + packet.substr(2 * third) + "\b"), "K9"))});
  TGetSqlDataSet sql;
  sql.SetValue("AccDB", "Bank");
  sql.SetValue("SqlStr", "select * from T_BankInfo");
  ASSERT_TRUE(sql.Execute()) << sql.Message;
  ASSERT_TRUE(sql.Data.has_value());
  platform::DataSet banks;
  // Decoding works only if the three parts were joined in order with nothing of their framing left
  // in, and if the key packet between them neither ended the data nor got into it.
  banks.setDataPacket(platform::decodeBinaryDataPacket(*sql.Data));
  EXPECT_EQ(rows(banks), (std::vector<std::vector<std::string>>{{"B01", "甲"}, {"B02", "乙"}, {"B03", "丙"}}));
  EXPECT_EQ(server.requests().back().value("SqlStr"), "select * from T_BankInfo");
}

// Only byte 8 parts items, so a carriage return and line feed inside a memo must not start a new
// row or shift the amounts after it.
TEST_F(Exchange, LineBreakInsideAValueStaysInIt) {
  TQueryMarketMoney request;
  ASSERT_TRUE(queryMarket(
      {FundAction::send(testbed::textPacket("90011", {"Memo", "Money"}, {{"line1\r\nline2", "100"}, {"x", "200"}}))},
      request));
  EXPECT_EQ(rows(request.Results), (std::vector<std::vector<std::string>>{{"line1\r\nline2", "100"}, {"x", "200"}}));
}

// The reply trickles in by small pieces, so one read from the socket may return less than a prefix
// or a head. The reader has to go on collecting until the stated length is there.
TEST_F(Exchange, DribbledReplyAndBlankPaddedLengthAreRead) {
  const std::string payload = testbed::replyPayload({"90011", "00000", 1, true}, "Col\bv\b");
  TQueryMarketMoney request;
  ASSERT_TRUE(queryMarket(
      {FundAction::dribbled(testbed::framePacket(payload, '0', testbed::LengthStyle::LeadingBlanks))}, request));
  EXPECT_EQ(request.Results.text("Col"), "v");
}

TEST_F(Exchange, InvalidRepliesFailAndDropTheConnection) {
  const std::string rowsBody = "Col\bv\b";
  // Each reply breaks one rule and is otherwise well formed. The left-aligned case uses the very
  // padding that requests are sent with, which prefixLength refuses in a reply. In the last case
  // the key packet delivers an empty key, with which scrambleData cannot work, before a packet
  // marked as scrambled.
  const struct {
    const char* what;
    Actions actions;
  } cases[] = {
      {"another request's code", {FundAction::send(testbed::textPacket("90002", {"Col"}, {{"v"}}))}},
      {"no field count", {FundAction::send(testbed::framePacket(testbed::replyPayload({"90011", "00000", 0, true}, rowsBody)))}},
      {"field count changes",
       {FundAction::send(testbed::textPacket("90011", {"Col"}, {{"v"}}, false)),
        FundAction::send(testbed::textPacket("90011", {"A", "B"}, {{"1", "2"}}, true))}},
      {"shorter than a head", {FundAction::send(testbed::framePacket("90011"))}},
      {"left-aligned length",
       {FundAction::send(testbed::framePacket(testbed::replyPayload({"90011", "00000", 1, true}, rowsBody), '0',
                                              testbed::LengthStyle::TrailingBlanks))}},
      {"closed before the reply", {FundAction::close()}},
      {"scrambled with an empty key",
       {FundAction::send(testbed::keyPacket("", "", false)),
        FundAction::send(testbed::framePacket(testbed::replyPayload({"90011", "00000", 1, true}, rowsBody), '1'))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TQueryMarketMoney request;
    EXPECT_FALSE(queryMarket(c.actions, request));
    EXPECT_EQ(request.Message, "失败:");
    // Level 2 marks a broken exchange, whereas a refusal the server worded itself is logged at
    // level 1.
    EXPECT_EQ(owner.messages.back().level, 2);
    EXPECT_FALSE(bankUnit().MoneyClient.Connected());
  }
}

TEST_F(Exchange, BinaryRefusalIsReadWhateverItsBodyLengthSays) {
  // The head claims 999 bytes, far more than the body has. For a data reply such a length is
  // fatal, but a refusal is plain text items, and the trader should still learn the reason.
  const std::string refusal =
      testbed::rowsBody({"RetCode", "RetMsg"}, {{"10015", platform::toGbk("密码错误")}});
  reply("80003", {FundAction::send(testbed::framePacket(testbed::replyPayload({"80003", "10015", 2, true, 999}, refusal)))});
  TGetSqlDataSet sql;
  EXPECT_FALSE(sql.Execute());
  EXPECT_FALSE(sql.Data.has_value());
  EXPECT_EQ(sql.ReturnCode, "10015");
  EXPECT_EQ(sql.Message, "10015 : 账户已冻结");
}

// A request whose reply limits a test sets.
template <class Request>
class Limited : public Request {
 public:
  // The base class depends on the template argument, so its member is found only through this->.
  explicit Limited(const ReplyLimits& limits) { this->Limits = limits; }
};

// Parts or key packets that come slowly, or back to back without end, stop
// at the exchange's time-out or at a bound on the reply, whichever comes
// first: the trader reads why, no row stays behind and the memory comes back.
TEST_F(Exchange, EndlessReplyStopsAtTheTimeOutOrABoundWithNoRowsAndItsMemoryBack) {
  // Longer than the largest time-out plus the second of slack allowed below, 8000 + 1000 ms. A
  // client that simply waited for the flood to end would therefore fail the time check.
  constexpr int kFloodMs = 10000;  // how long the server would go on
  constexpr std::size_t kMiB = 1024 * 1024;
  const auto part = [](int i) { return testbed::textPacket("90011", {"N"}, {{std::to_string(i)}}, false); };
  const std::string key = testbed::keyPacket("K1", "", false);
  // A hundred copies to a write: the server sends faster than the client reads.
  const auto backToBack = [](const std::string& packets) {
    std::string batch;
    for (int i = 0; i < 100; ++i) batch += packets;
    return Actions{FundAction::flood(batch, kFloodMs)};
  };
  Actions trickled, trickledKeys;
  // Packets 100 ms apart never leave a 300 ms gap, so a time-out restarted by each packet would
  // not fire. The 30 rounds last 3000 ms, well past the 1300 ms allowed, which proves that the
  // limit covers the whole exchange.
  for (int i = 0; i < 30; ++i) {
    trickled.insert(trickled.end(), {FundAction::send(part(i)), FundAction::delay(100)});
    trickledKeys.insert(trickledKeys.end(), {FundAction::send(key), FundAction::delay(100)});
  }
  // 17 rows of 250 values to a packet. A million values take a debug build
  // with a sanitizer seconds to store: this row lowers the bound to 100,000.
  const ReplyLimits fewerValues{ReplyLimits().bytes, 100'000};
  // The values take 17 * 250 * 2 = 8500 bytes and the names 1140, a body of 9640. An 18th row
  // would make it 10140, more than four length digits can state. At 4250 values a packet, the 24th
  // crosses the bound of 100,000.
  std::vector<std::string> columns;
  for (int i = 0; i < 250; ++i) columns.push_back("C" + std::to_string(i));
  const std::string wide = testbed::textPacket("90011", columns, std::vector(17, std::vector<std::string>(250, "x")), false);
  // The text quotes the time-out in force, so the 300 here and the 300 in the cases must change
  // together.
  const std::string timedOut = "失败:与资金服务器的交换未在300毫秒内完成,请求已放弃";
  // The last two cases get 8000 ms so that the bound on the reply stops them and not the clock.
  // The byte bound, 67108864, is 64 MiB, which parts of 9800 data bytes reach at about the 6848th
  // packet.
  const struct {
    const char* what;
    std::string code;
    Actions actions;
    int timeoutMs;
    std::string says;
    ReplyLimits limits = {};
  } cases[] = {
      {"parts 100 ms apart", "90011", trickled, 300, timedOut},
      {"key packets 100 ms apart", "90011", trickledKeys, 300, timedOut},
      {"parts back to back", "90011", backToBack(part(1)), 300, timedOut},
      {"parts and key packets back to back", "90011", backToBack(part(1) + key), 300, timedOut},
      {"data parts and key packets back to back", "80003",
       backToBack(testbed::binaryPacket("80003", "chunk", false) + key), 300, timedOut},
      {"wide rows back to back", "90011", backToBack(wide), 8000, "失败:资金服务器的应答超过100000个数据项,请求已放弃",
       fewerValues},
      {"data parts back to back", "80003", backToBack(testbed::binaryPacket("80003", std::string(9800, 'd'), false)),
       8000, "失败:资金服务器的应答超过67108864字节,请求已放弃"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the time-out SetUp gave and drops any connection and key left by the case before.
    testing::resetUnit(server.port(), c.timeoutMs);
    reply(c.code, c.actions);
    std::unique_ptr<TBankRequest> request;
    // The two request types keep their replies in different places, Data and Results, so each
    // bound is tried on the type that stores that kind of reply.
    if (c.code == "80003") request = std::make_unique<Limited<TGetSqlDataSet>>(c.limits);
    else request = std::make_unique<Limited<TQueryMarketMoney>>(c.limits);
    request->OwnerWnd = &owner;
    // Metering starts once the request exists and stops right after Execute, so the figures leave
    // out the test's own packets and checks.
    platform::testing::HeapPeak heap;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(request->Execute());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(c.timeoutMs + 1000));
    heap.stop();
    // The bounds keep a reply within some 100 MiB: a data packet of 64 MiB
    // being grown, or a million values in rows (some 50 MiB).
    EXPECT_LT(heap.peakGrowth(), 192 * kMiB);
    EXPECT_LT(heap.growth(), 4 * kMiB) << "the reply's memory is given back";
    // The owner is sent the full reason, while Message keeps just the general failure text.
    EXPECT_EQ(owner.messages.back(), (testing::OwnerRecord{c.says, 2}));
    EXPECT_EQ(request->Message, "失败:");
    // Parts received before the stop had already brought rows or data; a caller must not take them
    // for a short but complete result.
    EXPECT_EQ(request->Results.recordCount(), 0);
    // Data belongs to the derived type alone, so the cast also picks out the cases it applies to.
    if (auto* sql = dynamic_cast<TGetSqlDataSet*>(request.get())) {
      EXPECT_FALSE(sql->Data.has_value());
    }
  }
}

TEST_F(Exchange, BinaryBodyLengthBeyondThePayloadFails) {
  // The head promises 50 bytes where the body has 8. Since the reply is otherwise a success, the
  // data must be refused and not handed over cut short.
  reply("80003", {FundAction::send(testbed::framePacket(
                     testbed::replyPayload({"80003", "00000", 1, true, 50}, "D\bchunk\b")))});
  TGetSqlDataSet sql;
  EXPECT_FALSE(sql.Execute());
  EXPECT_FALSE(sql.Data.has_value());
  EXPECT_EQ(sql.Message, "失败:");
}

TEST_F(Exchange, MessageTooLongForThePrefixIsNotSent) {
  TGetSqlDataSet sql;
  sql.OwnerWnd = &owner;
  // The value alone passes the 9999 bytes a prefix can state. The check falls before any byte is
  // written, so the server sees neither a request nor a broken frame.
  sql.SetValue("SqlStr", std::string(10000, 'x'));
  EXPECT_FALSE(sql.Execute());
  EXPECT_NE(owner.messages.back().text.find("exceeds"), std::string::npos);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(server.faults().empty());
}

TEST_F(Exchange, EachRequestOpensItsOwnConnectionWhenNotKeptOpen) {
  for (int i = 0; i < 2; ++i) {
    TQueryMarketMoney request;
    ASSERT_TRUE(queryMarket({FundAction::send(testbed::textPacket("90011", {"Col"}, {{"v"}}))}, request));
    EXPECT_FALSE(bankUnit().MoneyClient.Connected());
  }
  EXPECT_EQ(server.requests()[0].connection, 1);
  EXPECT_EQ(server.requests()[1].connection, 2);
  // The one owner serves both requests, so two connects must leave two messages at level 0.
  const auto connected = std::count(owner.messages.begin(), owner.messages.end(),
                                    testing::OwnerRecord{"已连接127.0.0.1:" + std::to_string(server.port()), 0});
  EXPECT_EQ(connected, 2);
}

TEST_F(Exchange, ConnectFailureSendsNothing) {
  testing::resetUnit(1);
  TQueryMarketMoney request;
  request.OwnerWnd = &owner;
  EXPECT_FALSE(request.Execute());
  EXPECT_EQ(request.Message, "连接失败:");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Exchange, DestroyedRequestNoLongerGetsConnectionEvents) {
  reply("90011", {FundAction::send(testbed::textPacket("90011", {"Col"}, {{"v"}}))});
  {
    TQueryMarketMoney request;
    request.OwnerWnd = &owner;
    // CheckConnect only opens the connection. It therefore still stands when the request is
    // destroyed at the end of the block, which is the state this test needs.
    ASSERT_TRUE(request.CheckConnect());
  }
  // Counted after the connect was reported, so any further message could come only from the
  // disconnect below.
  const size_t seen = owner.messages.size();
  bankUnit().MoneyClient.Disconnect();  // would reach the destroyed request
  EXPECT_EQ(owner.messages.size(), seen);
  EXPECT_EQ(bankUnit().EventReceiver, nullptr);
}

// With ConnectStyle=1 the connection stays open after a reply and the next request uses it again.
class KeptConnection : public Exchange {
 protected:
  KeptConnection() : Exchange("ConnectStyle=1\r\n") {}

  // The server's close must have arrived before the next request: that is
  // an idle connection the server dropped, not a race with the request.
  static void waitForServerClose() {
    // Gives up after 2000 waits of a millisecond or more, so a close that never comes fails the
    // test later instead of hanging it.
    platform::TcpClient& socket = bankUnit().MoneyClient.Socket();
    for (int i = 0; i < 2000 && !socket.peerClosed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST_F(KeptConnection, OneConnectionServesRequestsAndReconnectsAfterAClose) {
  int served = 0;
  server.script("90011", [&served](const FundRequest& r) {
    Actions actions{FundAction::send(testbed::textPacket(r.code, {"N"}, {{std::to_string(++served)}}))};
    // The close follows the second answer, so that request still succeeds. The third finds a dead
    // connection and has to open a new one without failing, which is why the server sees
    // connections 1, 1 and 2.
    if (served == 2) actions.push_back(FundAction::close());
    return actions;
  });
  for (int i = 1; i <= 3; ++i) {
    if (i == 3) waitForServerClose();
    TQueryMarketMoney request;
    request.OwnerWnd = &owner;
    ASSERT_TRUE(request.Execute()) << request.Message;
    EXPECT_EQ(request.Results.text("N"), std::to_string(i));
  }
  const auto received = server.requests();
  EXPECT_EQ(received[0].connection, 1);
  EXPECT_EQ(received[1].connection, 1);
  EXPECT_EQ(received[2].connection, 2);
  const std::string endpoint = "127.0.0.1:" + std::to_string(server.port());
  EXPECT_NE(std::find(owner.messages.begin(), owner.messages.end(), testing::OwnerRecord{"断开" + endpoint, 1}),
            owner.messages.end());
}

// The answer leaves after 600 ms but the client gives up at 200. Were the connection kept after
// that, the late 90011 reply would be the first thing the next request reads. A failed exchange
// must therefore drop even a connection meant to stay open.
TEST_F(KeptConnection, LateReplyNeverReachesTheNextRequest) {
  testing::resetUnit(server.port(), 200);
  server.script("90011", [](const FundRequest& r) {
    return Actions{FundAction::delay(600), FundAction::send(testbed::textPacket(r.code, {"N"}, {{"late"}}))};
  });
  server.script("90010", [](const FundRequest& r) {
    return Actions{FundAction::send(testbed::textPacket(r.code, {"N"}, {{"own"}}))};
  });
  TQueryMarketMoney slow;
  slow.OwnerWnd = &owner;
  EXPECT_FALSE(slow.Execute());
  EXPECT_EQ(slow.Message, "失败:");
  TQueryRateMore next;
  ASSERT_TRUE(next.Execute()) << next.Message;
  EXPECT_EQ(next.Results.text("N"), "own");
}

}  // namespace
}  // namespace cashgate
