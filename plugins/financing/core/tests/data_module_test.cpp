/*
 * Drives the data module's calls against a middleware server in this process that demands a
 * session, with a trader already logged in to the host. A query refused for want of a session
 * leads to a middleware login and is then repeated; a refused login ends it in ESilentAbort after
 * one warning. Other tests cover failures that are not retried, services taken from a sibling
 * plug-in, and log lines queued just before the process ends. The recorded order of operations is
 * the main evidence.
 */
#include "plugins/financing/core/data_module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/gbk.h"
#include "platform/data/data_packet.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/core/plugin_binding.h"
#include "plugins/financing/core/silent_abort.h"
#include "plugins/financing/core/tests/fake_dbmti.h"
#include "plugins/financing/core/tests/plugin_host.h"
#include "runtime/contract/message_service.h"
#include "testbed/middleware/middleware_server.h"

namespace loanwell {
namespace {

using platform::DialogKind;
using services::Binary;
using testbed::MiddlewareServer;
using testbed::Script;

class DataModule : public ::testing::Test {
 protected:
  // Binding logs the trader in to the host only; the middleware has given no session yet, which is
  // why a test's first query runs into the session error.
  DataModule() {
    middleware_.setRequireSession(true);
    host_.bindLoggedIn(middleware_.url());
  }

  // The stream and reply are stored after the call returns, so when QueryData throws, stream_ and
  // the caller's reply keep their former values.
  bool query(const std::string& code, std::string* reply = nullptr) {
    services::TStringArray params;
    params.Add("BEGINDATE=20260301");
    Binary stream;
    std::string text;
    const bool ok = GetPBDM()->GetDataService()->QueryData(code, &params, stream, text);
    stream_ = stream;
    if (reply) *reply = text;
    return ok;
  }
  // Lists the calls in the order they arrived, logins included, so a retry shows as a repeated
  // name.
  std::vector<std::string> operations() const {
    std::vector<std::string> names;
    for (const auto& call : middleware_.received()) names.push_back(call.request.service + "." + call.request.operation);
    return names;
  }
  std::string pluginLog() {
    // Log lines are queued, so without the flush the file might lack the newest ones.
    GetSysLogManager().Flush();
    return platform::testing::readBytes(GetSelfParams().Logs.FileName);
  }

  testing::PluginHost host_;
  MiddlewareServer middleware_;
  Binary stream_;
};

TEST_F(DataModule, ASessionErrorLogsInOnceWithTheTradersRecordAndRepeatsTheCall) {
  middleware_.serveFinancingData(true);
  ASSERT_TRUE(query("71012"));
  EXPECT_EQ(operations(), (std::vector<std::string>{"DataService.QueryData", "ClientLoginService.Login",
                                                    "DataService.QueryData"}));
  // Entry 1 is the login, as the order checked above shows; its first parameter's value is the
  // record.
  const auto login = middleware_.received()[1].request.params.at(0).second;
  const TSystemInfo& machine = GetSelfParams().SystemInfo;
  std::string version;
  host_.host().GetVersion(version);
  // On the wire the record's fields stand in the alphabetical order of their names.
  EXPECT_EQ(login.items, (std::vector<std::string>{version, machine.LoginComputerName, "F001", machine.MacAddress,
                                                   "pw1", "trader1"}));
  // A login that succeeds on the way must not show the trader anything.
  EXPECT_TRUE(host_.dialogs.requests().empty());

  // The answer is the stream of docs/formats.md with "dsOne" in it.
  ASSERT_TRUE(stream_.has_value());
  // The name begins at byte 9 and takes 5 bytes, up to 14; 4 more bytes follow, so the packet
  // begins at byte 18.
  const std::string bytes(stream_->begin(), stream_->end());
  ASSERT_EQ(bytes.substr(0, 4), "CGDS");
  EXPECT_EQ(bytes.substr(9, 5), "dsOne");
  const platform::DataPacket packet = platform::decodeDataPacket(std::string_view(bytes).substr(18));
  EXPECT_EQ(packet.fields.front().name, "FIRMID");
  EXPECT_EQ(packet.rows.size(), 3u);
}

TEST_F(DataModule, ARefusedLoginShowsTheMiddlewaresTextOnceAndEndsTheCallSilently) {
  middleware_.refuseLogins("用户未开通融资业务");
  EXPECT_THROW(query("71012"), ESilentAbort);
  // Counts dialogs of every kind, while the next check looks at warnings alone; together they rule
  // out a second box of another kind.
  EXPECT_EQ(host_.dialogs.requests().size(), 1u);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{"用户未开通融资业务"}));
  EXPECT_EQ(operations(), (std::vector<std::string>{"DataService.QueryData", "ClientLoginService.Login"}));

  // The aborted call left the shared message free for the next one.
  middleware_.refuseLogins("");
  EXPECT_TRUE(query("71012"));
}

TEST_F(DataModule, ADerivedSessionErrorIsNotRetriedAndIsLoggedByteForByte) {
  // A pushed script answers the next call in place of the usual reply. This exception name leads
  // to no login, unlike EROSessionNotFound in the next test.
  middleware_.push(Script::exception("SessionNotFoundException", "Session 42 was dropped"));
  EXPECT_THROW(query("71012"), platform::rpc::SessionNotFoundException);
  EXPECT_EQ(operations(), (std::vector<std::string>{"DataService.QueryData"}));
  EXPECT_TRUE(host_.dialogs.requests().empty());
  const std::string log = pluginLog();
  // Stops here if the log is too short, since substr(27) would throw on a file of fewer than 27
  // bytes.
  ASSERT_GT(log.size(), 29u) << log;
  EXPECT_EQ(log.substr(0, 8), "lgError\x01");
  // The first 8 bytes are the level and its separator, and bytes 8 to 26 are left unchecked.
  // Comparing from 27 to the end also proves that the log holds this single line.
  EXPECT_EQ(log.substr(27), "\x01" + platform::toGbk("★  业务中间件登录失败,原因:Session 42 was dropped") + "\r\n");
}

TEST_F(DataModule, ALoginThatRaisesIsLoggedAndItsTextShown) {
  // The scripts are used in order: the first answers the query and sets off the login, the second
  // answers that login.
  middleware_.push(Script::exception("EROSessionNotFound", "no session"));
  middleware_.push(Script::exception("EROServerException", "数据库不可用"));
  EXPECT_THROW(query("71012"), ESilentAbort);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning),
            (std::vector<std::string>{"业务中间件登录失败,原因:<BR><RED>数据库不可用</C>"}));
  // The same failure reads differently in the two places: the dialog's text has <BR> and <RED>
  // marks, the logged one is plain and in GBK.
  EXPECT_NE(pluginLog().find(platform::toGbk("业务中间件登录失败,原因:数据库不可用")), std::string::npos);
}

TEST_F(DataModule, AConnectionThatCannotBeMadeShowsTheFailureWarningOnce) {
  // The address is taken while the server runs and set again after the stop, so the query goes to
  // a port that no longer answers.
  const std::string url = middleware_.url();
  middleware_.stop();
  GetPBDM()->Channel().setTargetUrl(url);
  EXPECT_THROW(query("71012"), platform::rpc::EIdConnectException);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{kMiddlewareLostText}));
}

TEST_F(DataModule, AnUnknownServiceShowsTheFailureWarning) {
  // The name comes in lower case and still raises the matching exception type, so names are
  // matched without regard to case.
  middleware_.push(Script::exception("erounregisteredserverexception", "no such service"));
  EXPECT_THROW(query("71012"), platform::rpc::EROUnregisteredServerException);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{kMiddlewareLostText}));
}

// The sibling plug-in's own data service.
class FakeDataService : public rt::Implements<rt::TInterfaceModule, services::IDataService> {
 public:
  bool QueryData(const std::string& code, const services::TStringArray*, Binary&, std::string& reply) override {
    // The prefix shows in the reply which service answered.
    reply = "outside " + code;
    return true;
  }
  bool GetSingleValue(const std::string&, const services::TStringArray*, services::Variant&, std::string&) override {
    return false;
  }
};

TEST_F(DataModule, ACommonServicePlugInRegisteredLaterIsPickedUpByTheNextCall) {
  // Asking before the registration matters: finding nothing now must not be remembered, or the
  // query below would still go to the middleware.
  EXPECT_EQ(GetPBDM()->GetDBMTIPluginService(), nullptr);
  FakeDataService data;
  testing::FakeDBMTI outside;
  outside.data = &data;
  ASSERT_TRUE(host_.host().RegisterModule(static_cast<rt::IModule*>(&outside)));
  std::string reply;
  EXPECT_TRUE(query("71008", &reply));
  EXPECT_EQ(reply, "outside 71008");
  EXPECT_TRUE(middleware_.received().empty());
  // The module is a local and dies before the fixture's host, so it has to be unregistered first.
  host_.host().UnregisterModule(static_cast<rt::IModule*>(&outside));
}

TEST_F(DataModule, APositionOfTheCommonServiceThatAnswersNoneLeavesItsServiceToOurOwn) {
  FakeDataService data;
  testing::FakeDBMTI outside;  // positions 1 and 7 answer none
  outside.data = &data;
  ASSERT_TRUE(host_.host().RegisterModule(static_cast<rt::IModule*>(&outside)));
  middleware_.answerApplications(true, "");
  // Logging in first gives the later RZ call a session, so the list below shows that call once,
  // with no retry around it.
  EXPECT_TRUE(GetPBDM()->Login());
  std::string reply;
  EXPECT_TRUE(query("71008", &reply));
  EXPECT_EQ(reply, "outside 71008");
  EXPECT_TRUE(GetPBDM()->GetRzService()->RZ_ContFinancingApply("trader1", "A", "2026-03-01", "SE1", 100, reply));
  // The query is missing from this list because the sibling's data service took it; only login and
  // RZ reached the middleware.
  EXPECT_EQ(operations(), (std::vector<std::string>{"ClientLoginService.Login", "RzService.RZ_ContFinancingApply"}));
  host_.host().UnregisterModule(static_cast<rt::IModule*>(&outside));
}

// The host ends the process at once after its closing notice; another process
// plays that end, and this one reads the log it left.
TEST(PluginLogAtTheEnd, LinesQueuedBeforeTheClosingNoticeAreInTheFileWhenTheProcessEndsAtOnce) {
  // In this style the child starts the test program afresh and does not go on from a fork of this
  // process and its threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr int kLines = 400;
  constexpr const char* kFolderVariable = "LOANWELL_LOG_END_FOLDER";
  // The other process runs this test again from the start: it writes where this one reads.
  const char* given = std::getenv(kFolderVariable);
  std::optional<platform::testing::TempFolder> here;
  if (!given) here.emplace();
  const std::filesystem::path folder = given ? std::filesystem::path(given) : here->path();
  // Set before the child starts, because the child inherits the environment and learns the folder
  // from it.
  if (!given) ::setenv(kFolderVariable, folder.c_str(), 1);
  // _Exit runs no destructors and flushes no streams, so a line found in the file afterwards was
  // written before Send of the closing notice returned.
  EXPECT_EXIT(
      {
        testing::PluginHost host;
        // Its folder outlives the abrupt end: this process removes it.
        platform::testing::writeBytes(folder / "host-folder", host.appPath());
        host.bindLoggedIn("http://127.0.0.1:1/BIN");
        GetSelfParams().Logs.FileName = (folder / "end.Log").string();
        for (int i = 0; i < kLines; ++i) GetSelfParams().Logs.WriteLog("<RED>line " + std::to_string(i) + "</C>");
        host.messages().Send(rt::MSG_SYSTEM_CLOSING, 0, 0);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv(kFolderVariable);
  std::error_code ignored;
  std::filesystem::remove_all(platform::testing::readBytes(folder / "host-folder"), ignored);
  const std::string log = platform::testing::readBytes(folder / "end.Log");
  size_t lines = 0;
  // The search resumes 2 past each match, behind the CR LF just counted.
  for (size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, static_cast<size_t>(kLines));
  // The lines run from 0 to 399, so this is the last one queued. The separator right before the
  // text shows that the <RED> mark was taken out.
  EXPECT_NE(log.find("\x01line 399\r\n"), std::string::npos);
}

}  // namespace
}  // namespace loanwell
