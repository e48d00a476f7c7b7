// Sessions: a call without one logs in through the login-needed event and is
// repeated byte for byte; a failing call leaves the shared message clean; two
// calls on one message cannot interleave.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/rpc/remote_error.h"
#include "services/client_login_service.h"
#include "services/data_service.h"
#include "services/rz_service.h"
#include "services/tests/middleware_fixture.h"

namespace services {
namespace {

using platform::rpc::HttpChannel;
using platform::rpc::RemoteError;
using testbed::Script;

// Sets up a server that demands a session and a login handler that answers the demand. A test
// about something else turns the demand off or installs its own handler. Each handled login-needed
// event leaves its error's class name in loginEvents, so a test can tell why a login took place.
class SessionLogin : public services_test::MiddlewareFixture {
 protected:
  SessionLogin() {
    server.setRequireSession(true);
    // The handler runs inside the call that failed. What Login answers becomes retry, so the call
    // is repeated only after a successful login.
    channel->setOnLoginNeeded([this](HttpChannel&, const RemoteError& error, bool& retry) {
      loginEvents.push_back(error.className());
      TClientLoginRcd record;
      record.aUserID = "T1001";
      std::string reply;
      retry = login->Login(&record, reply);
    });
  }

  // The size is 0 when no stream came back. A false answer fails the test but does not end it, so
  // the request counts are still compared.
  std::size_t queryLarge(Binary& stream) {
    TStringArray params;
    params.Add("TRADETYPE=1");
    std::string reply;
    EXPECT_TRUE(data->QueryData("71001", &params, stream, reply));
    return stream ? stream->size() : 0;
  }

  std::shared_ptr<IClientLoginService> login = proxy<IClientLoginService>();
  std::shared_ptr<IDataService> data = proxy<IDataService>();
  std::vector<std::string> loginEvents;
};

TEST_F(SessionLogin, ACallWithoutASessionLogsInWithTheSameClientIdAndRepeatsTheSameBytes) {
  server.setBinaryReplySize(8 * 1024);
  Binary stream;
  EXPECT_EQ(queryLarge(stream), 8u * 1024);

  // Three requests are expected: the refused QueryData, the Login made by the handler, and the
  // repeated QueryData. The size is asserted first because the lines below index into the list.
  const auto received = server.received();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].request.operation, "QueryData");
  EXPECT_EQ(received[1].request.operation, "Login");
  EXPECT_EQ(received[1].request.clientId, received[0].request.clientId);
  EXPECT_EQ(received[2].raw, received[0].raw);
  EXPECT_TRUE(received[2].replyCompressed);
  EXPECT_EQ(loginEvents, std::vector<std::string>{"EROSessionNotFound"});

  // The session holds for the next call; once it expires, the same dance again.
  queryLarge(stream);
  // A held session costs one request, 3 + 1 = 4.
  EXPECT_EQ(server.received().size(), 4u);
  server.expireSessions();
  queryLarge(stream);
  // After the expiry the full sequence of refusal, login and repeat runs again, 4 + 3 = 7.
  EXPECT_EQ(server.received().size(), 7u);
  EXPECT_EQ(loginEvents, (std::vector<std::string>{"EROSessionNotFound", "EROSessionExpired"}));
}

// The server's EDatabaseError reaches the caller as EROUnregisteredServerException. The reply
// starts as "stale" so that an untouched out parameter would show.
TEST_F(SessionLogin, ACallThatRaisesClearsItsOutsAndLeavesTheMessageClean) {
  server.setRequireSession(false);
  server.push(Script::exception("EDatabaseError", "table locked"));
  const auto rz = proxy<IRzService>();
  std::string reply = "stale";
  EXPECT_THROW(rz->RZ_FinancingOrder("1", "20260102", "S01", "T1001", reply),
               platform::rpc::EROUnregisteredServerException);
  EXPECT_EQ(reply, "");

  rz->RZ_FinancingOrder("1", "20260102", "S01", "T1001", reply);
  // The request sent after the failure is compared with the same call on a new message with the
  // same client id. Anything the failure left in the shared message would make the two differ.
  const std::string afterFailure = lastRequest();
  TRzService_Proxy fresh(std::make_shared<platform::rpc::BinMessage>(services_test::kClientId), channel);
  fresh.RZ_FinancingOrder("1", "20260102", "S01", "T1001", reply);
  EXPECT_EQ(afterFailure, lastRequest());
}

TEST_F(SessionLogin, ALoginThatRaisesInsideAFailingCallLeavesTheMessageFreeAndClean) {
  // The handler's login fails as the plug-in's does: it catches the error and asks no retry.
  std::vector<std::string> events;
  channel->setOnException([&](HttpChannel&, const RemoteError& error) { events.push_back(error.className()); });
  channel->setOnLoginNeeded([&](HttpChannel&, const RemoteError&, bool& retry) {
    TClientLoginRcd record;
    std::string reply = "stale";
    try {
      login->Login(&record, reply);
    } catch (const RemoteError&) {
      EXPECT_EQ(reply, "");
    }
    retry = false;
  });
  server.setRequireSession(false);
  // The scripted answers are used up in order: the first fails QueryData, the second fails the
  // Login that the handler makes in response. Swapped, the login-needed event would not come
  // first.
  server.push(Script::exception("EROSessionNotFound", "no session"));
  server.push(Script::exception("EDatabaseError", "login table locked"));
  Binary stream = platform::rpc::Bytes{1, 2, 3};
  std::string reply = "stale";
  TStringArray params;
  EXPECT_THROW(data->QueryData("71001", &params, stream, reply), platform::rpc::EROSessionNotFound);
  EXPECT_FALSE(stream);
  EXPECT_EQ(reply, "");
  // The login's error is reported first because it ends while QueryData is still waiting for the
  // handler. This also proves that Login did raise, since the check inside the catch would
  // otherwise be passed over.
  EXPECT_EQ(events, (std::vector<std::string>{"EROUnregisteredServerException", "EROSessionNotFound"}));

  // The next call goes out as from a fresh message and reads its reply.
  EXPECT_TRUE(data->QueryData("71001", &params, stream, reply));
  const std::string afterFailure = lastRequest();
  TDataService_Proxy fresh(std::make_shared<platform::rpc::BinMessage>(services_test::kClientId), channel);
  fresh.QueryData("71001", &params, stream, reply);
  EXPECT_EQ(afterFailure, lastRequest());
  // The four are the failed QueryData, the failed Login and the two later queries. A fifth would
  // mean a repeat despite retry being false.
  EXPECT_EQ(server.received().size(), 4u);
}

TEST_F(SessionLogin, ACallMadeWhileAnotherUsesTheMessageIsRefused) {
  server.setRequireSession(false);
  std::string nestedError;
  // The exception handler runs before the outer call has let go of the message, so the nested call
  // must be refused even though it goes through a proxy of its own.
  channel->setOnException([&](HttpChannel&, const RemoteError&) {
    try {
      std::string reply;
      proxy<IRzService>()->RZ_FinancingOrder("1", "2", "3", "4", reply);
    } catch (const platform::rpc::EROMessageInUse& error) {
      nestedError = error.what();
    }
  });
  server.push(Script::exception("EDatabaseError", "table locked"));
  std::string reply;
  EXPECT_THROW(proxy<IRzService>()->RZ_FinancingOrder("1", "2", "3", "4", reply),
               platform::rpc::EROUnregisteredServerException);
  EXPECT_NE(nestedError.find("in use"), std::string::npos) << nestedError;
  // Only the outer call reached the server; the refusal happens before anything is sent.
  EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(SessionLogin, ACallFromAnotherThreadWhileOneIsUnderWayIsRefused) {
  server.setRequireSession(false);
  server.push(Script::stall());
  channel->setReadTimeoutMs(5000);
  const auto rz = proxy<IRzService>();
  std::thread first([&] {
    std::string reply;
    EXPECT_THROW(rz->RZ_FinancingOrder("1", "2", "3", "4", reply), RemoteError);
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits until the server has the first request, which proves that the other thread holds the
  // message. The deadline keeps a request that never arrives from hanging the test.
  while (server.received().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));

  std::string reply;
  EXPECT_THROW(rz->RZ_FinancingOrder("1", "2", "3", "4", reply), platform::rpc::EROMessageInUse);
  // Must come before the join, which would otherwise wait for the stalled call to run into its
  // read timeout.
  server.stop();  // releases the stalled call
  first.join();
  EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(SessionLogin, WhileTheMessageIsLentForTheLoginAnotherThreadIsStillRefused) {
  // The failing call lends the message to the login on its own thread only;
  // a call from elsewhere in that window would wipe the retry's reply.
  std::string otherThreadError;
  channel->setOnLoginNeeded([&](HttpChannel&, const RemoteError&, bool& retry) {
    // The thread is started and joined before Login is called, so its attempt falls inside the
    // window between the refusal and the login. The text "no error" sets a call that went through
    // apart from one that was never made.
    std::thread other([&] {
      try {
        std::string reply;
        proxy<IRzService>()->RZ_FinancingOrder("1", "2", "3", "4", reply);
        otherThreadError = "no error";
      } catch (const RemoteError& error) {
        otherThreadError = error.className();
      }
    });
    other.join();
    TClientLoginRcd record;
    std::string reply;
    retry = login->Login(&record, reply);
  });
  Binary stream;
  queryLarge(stream);
  EXPECT_EQ(otherThreadError, "EROMessageInUse");
  const auto received = server.received();
  // The other thread's call adds no request, and the repeat still carries the first request's
  // bytes.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[1].request.operation, "Login");
  EXPECT_EQ(received[2].raw, received[0].raw);
}

}  // namespace
}  // namespace services
