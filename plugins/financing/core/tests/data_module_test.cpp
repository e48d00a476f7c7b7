#include "plugins/financing/core/data_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/gbk.h"
#include "platform/data/data_packet.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/core/plugin_binding.h"
#include "plugins/financing/core/silent_abort.h"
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
  DataModule() {
    middleware_.setRequireSession(true);
    host_.bindLoggedIn(middleware_.url());
  }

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
  std::vector<std::string> operations() const {
    std::vector<std::string> names;
    for (const auto& call : middleware_.received()) names.push_back(call.request.service + "." + call.request.operation);
    return names;
  }
  std::string pluginLog() {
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
  const auto login = middleware_.received()[1].request.params.at(0).second;
  const TSystemInfo& machine = GetSelfParams().SystemInfo;
  std::string version;
  host_.host().GetVersion(version);
  // On the wire the record's fields stand in the alphabetical order of their names.
  EXPECT_EQ(login.items, (std::vector<std::string>{version, machine.LoginComputerName, "F001", machine.MacAddress,
                                                   "pw1", "trader1"}));
  EXPECT_TRUE(host_.dialogs.requests().empty());

  // The answer is the stream of docs/formats.md with "dsOne" in it.
  ASSERT_TRUE(stream_.has_value());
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
  EXPECT_EQ(host_.dialogs.requests().size(), 1u);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{"用户未开通融资业务"}));
  EXPECT_EQ(operations(), (std::vector<std::string>{"DataService.QueryData", "ClientLoginService.Login"}));

  // The aborted call left the shared message free for the next one.
  middleware_.refuseLogins("");
  EXPECT_TRUE(query("71012"));
}

TEST_F(DataModule, ADerivedSessionErrorIsNotRetriedAndIsLoggedByteForByte) {
  middleware_.push(Script::exception("SessionNotFoundException", "Session 42 was dropped"));
  EXPECT_THROW(query("71012"), platform::rpc::SessionNotFoundException);
  EXPECT_EQ(operations(), (std::vector<std::string>{"DataService.QueryData"}));
  EXPECT_TRUE(host_.dialogs.requests().empty());
  const std::string log = pluginLog();
  ASSERT_GT(log.size(), 29u) << log;
  EXPECT_EQ(log.substr(0, 8), "lgError\x01");
  EXPECT_EQ(log.substr(27), "\x01" + platform::toGbk("★业务中间件登录失败,原因:Session42wasdropped") + "\r\n");
}

TEST_F(DataModule, ALoginThatRaisesIsLoggedAndItsTextShown) {
  middleware_.push(Script::exception("EROSessionNotFound", "no session"));
  middleware_.push(Script::exception("EROServerException", "数据库不可用"));
  EXPECT_THROW(query("71012"), ESilentAbort);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning),
            (std::vector<std::string>{"业务中间件登录失败,原因:<BR><RED>数据库不可用</C>"}));
  EXPECT_NE(pluginLog().find(platform::toGbk("业务中间件登录失败,原因:数据库不可用")), std::string::npos);
}

TEST_F(DataModule, AConnectionThatCannotBeMadeShowsTheFailureWarningOnce) {
  const std::string url = middleware_.url();
  middleware_.stop();
  GetPBDM()->Channel().setTargetUrl(url);
  EXPECT_THROW(query("71012"), platform::rpc::EIdConnectException);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{kMiddlewareLostText}));
}

TEST_F(DataModule, AnUnknownServiceShowsTheFailureWarning) {
  middleware_.push(Script::exception("erounregisteredserverexception", "no such service"));
  EXPECT_THROW(query("71012"), platform::rpc::EROUnregisteredServerException);
  EXPECT_EQ(host_.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{kMiddlewareLostText}));
}

// The sibling plug-in "Common.DBMTI" with its own data service.
class FakeDataService : public rt::Implements<rt::TInterfaceModule, services::IDataService> {
 public:
  bool QueryData(const std::string& code, const services::TStringArray*, Binary&, std::string& reply) override {
    reply = "outside " + code;
    return true;
  }
  bool GetSingleValue(const std::string&, const services::TStringArray*, services::Variant&, std::string&) override {
    return false;
  }
};

class FakeDBMTI : public rt::Implements<rt::TInterfaceModule, rt::IModule, IDBMTIPluginService> {
 public:
  void GetModuleName(std::string& name) override { name = kDBMTIModuleName; }
  services::IClientLoginService* GetClientLoginService() override { return nullptr; }
  services::IDataService* GetDataService() override { return &data; }
  rt::IInterface* GetService3() override { return nullptr; }
  rt::IInterface* GetService4() override { return nullptr; }
  rt::IInterface* GetService5() override { return nullptr; }
  rt::IInterface* GetService6() override { return nullptr; }
  services::IRzService* GetRzService() override { return nullptr; }
  FakeDataService data;
};

TEST_F(DataModule, ACommonServicePlugInRegisteredLaterIsPickedUpByTheNextCall) {
  EXPECT_EQ(GetPBDM()->GetDBMTIPluginService(), nullptr);
  FakeDBMTI outside;
  ASSERT_TRUE(host_.host().RegisterModule(static_cast<rt::IModule*>(&outside)));
  std::string reply;
  EXPECT_TRUE(query("71008", &reply));
  EXPECT_EQ(reply, "outside 71008");
  EXPECT_TRUE(middleware_.received().empty());
  host_.host().UnregisterModule(static_cast<rt::IModule*>(&outside));
}

}  // namespace
}  // namespace loanwell
