/*
 * Runs HttpChannel against a scripted middleware server over real local sockets. A test pushes the
 * replies it wants, dispatches a request, then checks the exception the caller gets, the event
 * handlers that were told, and the requests the server received. Pushed scripts are used up in
 * order, one for each request, and without one the server gives its normal answer. The login tests
 * also count requests, because a resend or a nested login shows up there.
 */
#include "platform/rpc/http_channel.h"

#include <gtest/gtest.h>

#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/tests/refusing_port.h"
#include "platform/rpc/remote_error.h"
#include "platform/rpc/tests/hex_bytes.h"
#include "testbed/middleware/middleware_server.h"

namespace platform::rpc {
namespace {

using testbed::Script;

class HttpChannelTest : public ::testing::Test {
 protected:
  // The server must be declared before the channel: its address is needed to construct the
  // channel, and members are built in declaration order. The handlers record class names, so a
  // test can tell which event fired and how often.
  HttpChannelTest() : channel(server.url()) {
    channel.setOnFailure([this](HttpChannel&, const RemoteError& error) { failures.push_back(error.className()); });
    channel.setOnException([this](HttpChannel&, const RemoteError& error) { exceptions.push_back(error.className()); });
  }

  // An operation the middleware answers with one string.
  void dispatchUnLogin() {
    message.initializeRequest("JQService", "UnSelect_CDSetRPT");
    message.writeString("w");
    channel.dispatch(message);
  }

  testbed::MiddlewareServer server;
  HttpChannel channel;
  BinMessage message;
  std::vector<std::string> failures, exceptions;
};

TEST_F(HttpChannelTest, PostsToBinWithTheFixedHeadersAndDecodesTheReply) {
  dispatchUnLogin();
  EXPECT_TRUE(message.readBoolean());
  EXPECT_EQ(message.readString(), "RtnMsg-值");
  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/BIN");
  EXPECT_EQ(received[0].contentType, "text/html");
  EXPECT_EQ(received[0].accept, "text/html, */*");
  EXPECT_EQ(received[0].userAgent, "RemObjects SDK");
  EXPECT_EQ(received[0].acceptEncoding, "");
  // The request can still be read after the reply was loaded into the same message, and it matches
  // what went over the wire.
  const Bytes request = message.requestBytes();
  EXPECT_EQ(received[0].raw, std::string(request.begin(), request.end()));
}

TEST_F(HttpChannelTest, AnErrorStatusIsDecodedWhenItCarriesAMessage) {
  server.push(Script::exception("EROUnregisteredServerException", "no such service"));
  server.push(Script::errorStatus(503, "Service Unavailable"));
  // A reply that decodes to a message raises the middleware's own exception and goes to the
  // exception event. The bare 503 has nothing to decode, so it counts as a transport failure and
  // goes to the failure event.
  EXPECT_THROW(dispatchUnLogin(), EROUnregisteredServerException);
  EXPECT_THROW(dispatchUnLogin(), EIdHTTPProtocolException);
  EXPECT_EQ(exceptions, std::vector<std::string>{"EROUnregisteredServerException"});
  EXPECT_EQ(failures, std::vector<std::string>{"EIdHTTPProtocolException"});
}

TEST_F(HttpChannelTest, TransportFailuresRaiseDistinctClasses) {
  // A close comes at once; the long time-out keeps a slow machine from taking it for a stall.
  channel.setReadTimeoutMs(5000);
  server.push(Script::closeMidReply());
  EXPECT_THROW(dispatchUnLogin(), EIdConnClosedGracefully);
  channel.setReadTimeoutMs(150);  // a real socket time-out, kept short
  server.push(Script::stall());
  EXPECT_THROW(dispatchUnLogin(), EIdReadTimeout);

  const int freePort = platform::testing::refusingPort();
  channel.setTargetUrl("http://127.0.0.1:" + std::to_string(freePort) + "/BIN");
  EXPECT_THROW(dispatchUnLogin(), EIdConnectException);
  // Each failure is reported once, in order, and the channel stays usable after each of them.
  EXPECT_EQ(failures, (std::vector<std::string>{"EIdConnClosedGracefully", "EIdReadTimeout", "EIdConnectException"}));
  server.stop();  // releases the stalled reply
}

// A middleware that trickles its reply never holds a call past its time-out.
TEST_F(HttpChannelTest, ATrickledReplyEndsAtTheCallsTimeOut) {
  // Bytes keep arriving, so a limit on each single read would start afresh every time; only a
  // limit on the whole call ends this one.
  channel.setReadTimeoutMs(300);
  server.push(Script::trickle(50));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_THROW(dispatchUnLogin(), EIdReadTimeout);
  // Well above the 300 ms limit to allow for a slow machine, yet low enough to catch a call that
  // follows the trickle.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
  EXPECT_EQ(failures, std::vector<std::string>{"EIdReadTimeout"});
  server.stop();  // ends the trickle
}

TEST_F(HttpChannelTest, AnOversizedReplyIsRefusedWhileItArrives) {
  server.setBinaryReplySize(256 * 1024);
  // The reply's binary alone is four times this limit.
  channel.setMaxReplySize(64 * 1024);
  message.initializeRequest("DataService", "QueryData");
  message.writeString("71001");
  message.writeArray(nullptr);
  EXPECT_THROW(channel.dispatch(message), EROInvalidMessage);
}

TEST_F(HttpChannelTest, ABrokenReplyRaisesAClearErrorForTheCaller) {
  const testbed::ClientId id{};
  const std::string valid =
      testbed::encodeReply(id, "JQService", "UnSelect_CDSetRPT", true, {testbed::WireValue{.text = "ok"}}, 1 << 20);
  const std::string compressed = testbed::encodeReply(id, "JQService", "UnSelect_CDSetRPT", true,
                                                      {testbed::WireValue{.text = std::string(8000, 'x')}}, 0);
  std::string hugeLength = valid;
  // Where the string's length field starts: 28 + 4 + 9 + 4 + 17 + 4 = 66.
  const std::size_t rtnMsgLength = 28 + 4 + 9 + 4 + 17 + 4;  // header, both names, "Result"
  // Little-endian 0x7FFFFFF0, or 2147483632: still positive as a signed 32-bit number, so it must
  // be refused for exceeding the reply and not for being negative.
  hugeLength.replace(rtnMsgLength, 4, "\xF0\xFF\xFF\x7F", 4);
  struct Case {
    const char* name;
    std::string reply;
    const char* expected;
  };
  const Case cases[] = {
      {"cut short", valid.substr(0, valid.size() - 4), "Message truncated"},
      {"compressed and cut short", compressed.substr(0, compressed.size() / 2), "corrupt or truncated"},
      {"length beyond the reply", hugeLength, "exceeds"},
      {"not a message", "<html>busy</html>", "not a binary message"},
  };
  for (const Case& c : cases) {
    server.push(Script::raw(c.reply));
    try {
      dispatchUnLogin();
      // Two of the four cases load without an error and fail only in these reads. Dispatch has
      // returned by then, so they raise no event.
      message.readBoolean();
      message.readString();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EROInvalidMessage& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.name << ": " << error.what();
    }
  }
  // The errors found while the reply is loaded reach the exception event too.
  EXPECT_EQ(exceptions, (std::vector<std::string>{"EROInvalidMessage", "EROInvalidMessage"}));
}

TEST_F(HttpChannelTest, LoginNeededRetriesTheSameBytesOnceWhenTheHandlerAsks) {
  int calls = 0;
  channel.setOnLoginNeeded([&](HttpChannel&, const RemoteError& error, bool& retry) {
    ++calls;
    EXPECT_STREQ(error.className(), "EROSessionNotFound");
    retry = true;
  });
  server.push(Script::exception("EROSessionNotFound", "no session"));
  // The resent request meets a session error too, which must go to the caller and not start a
  // second round.
  server.push(Script::exception("EROSessionNotFound", "still no session"));
  EXPECT_THROW(dispatchUnLogin(), EROSessionNotFound);
  EXPECT_EQ(calls, 1);
  const auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].raw, received[1].raw);
  // Only the second error is reported; the first was answered by the retry.
  EXPECT_EQ(exceptions, std::vector<std::string>{"EROSessionNotFound"});
}

TEST_F(HttpChannelTest, ASessionErrorDuringTheHandlersOwnLoginDoesNotStartAnotherLogin) {
  int calls = 0;
  channel.setOnLoginNeeded([&](HttpChannel&, const RemoteError&, bool& retry) {
    ++calls;
    // The login runs on the very message whose call just failed, in a scope of its own that cleans
    // up when the exception leaves the handler.
    BinMessage::CallScope login(message);
    message.initializeRequest("ClientLoginService", "Login");
    message.writeStruct(nullptr);
    channel.dispatch(message);  // raises: the middleware refuses this login too
    retry = true;
  });
  server.push(Script::exception("EROSessionNotFound", "no session"));
  server.push(Script::exception("EROSessionNotFound", "no session for the login either"));
  try {
    dispatchUnLogin();
    FAIL() << "no exception";
  } catch (const EROSessionNotFound& error) {
    // The caller sees the login's error, not the one that led to the login.
    EXPECT_STREQ(error.what(), "no session for the login either");
  }
  EXPECT_EQ(calls, 1);
  // The original request and the login, with no resend, since the handler was left before it could
  // set retry.
  EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(HttpChannelTest, WithoutARetryTheSessionErrorGoesOnToTheCaller) {
  // The handler returns without touching retry, which starts out false.
  channel.setOnLoginNeeded([](HttpChannel&, const RemoteError&, bool&) {});
  server.push(Script::exception("EROSessionExpired", "expired"));
  EXPECT_THROW(dispatchUnLogin(), EROSessionExpired);
  // One request means that nothing was sent again.
  EXPECT_EQ(server.received().size(), 1u);
}

}  // namespace
}  // namespace platform::rpc
