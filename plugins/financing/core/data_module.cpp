/*
 * Connects the plug-in to its middleware services and to the host. The constructor sets up the
 * service proxies and the channel's callbacks, then registers a message window with the host.
 * LoadLoginInfo is handed to that window as a callback and later fills in the user's login data
 * and the channel's address, which Login depends on. The service getters prefer an outside plug-in
 * to the own proxies. When the channel reports a missing session, its callback leads back into
 * Login.
 */
#include "plugins/financing/core/data_module.h"

#include <cstring>

#include "platform/core/format.h"
#include "platform/core/gbk.h"
#include "plugins/financing/core/commons.h"
#include "plugins/financing/core/financing_frames.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/core/login_record.h"
#include "plugins/financing/core/middleware_address.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/shared_host.h"
#include "plugins/financing/core/silent_abort.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

using platform::rpc::RemoteError;

// Connection failures and a service the middleware does not know: the user is told to check the configuration.
constexpr const char* kConnectionErrors[] = {"EIdConnectException", "EIdNotConnected",         "EIdSocketError",
                                             "EIdClosedSocket",     "EIdConnClosedGracefully", "EROUnregisteredServerException"};

// Holds null until SetPBDM fills it.
std::unique_ptr<TPBDM>& dataModule() {
  static std::unique_ptr<TPBDM> module;
  return module;
}

}  // namespace

bool IsConnectionError(const RemoteError& error) {
  // Compares the class name itself, so an error whose class merely derives from a listed one does
  // not count.
  for (const char* name : kConnectionErrors)
    if (platform::sameTextAscii(error.className(), name)) return true;
  return false;
}

// The four proxies share one message and one channel, so the timeout, the callbacks and the later
// target address hold for all of them. Three name the same service, DataService, but are asked for
// different interfaces.
TPBDM::TPBDM(rt::IModuleService& host)
    : host_(host),
      message_(std::make_shared<platform::rpc::BinMessage>()),
      channel_(std::make_shared<platform::rpc::HttpChannel>()),
      ROLogin_(message_, channel_, "ClientLoginService"),
      ROQuery_(message_, channel_, "DataService"),
      ROCD_Process_(message_, channel_, "DataService"),
      RORZ_Process_(message_, channel_, "DataService") {
  channel_->setReadTimeoutMs(platform::rpc::kDefaultReadTimeoutMs);
  // The callbacks capture a bare this, so the channel must not call them once this object is gone.
  channel_->setOnLoginNeeded([this](platform::rpc::HttpChannel&, const RemoteError& error, bool& retry) {
    ROChannelLoginNeeded(error, retry);
  });
  channel_->setOnFailure([this](platform::rpc::HttpChannel&, const RemoteError& error) { ROChannelException(error); });
  channel_->setOnException([this](platform::rpc::HttpChannel&, const RemoteError& error) { ROChannelException(error); });
  InitServices();
  RegisterActions();
}

TPBDM::~TPBDM() = default;

void TPBDM::InitServices() {
  loginService_ = ROLogin_.queryInterface<services::IClientLoginService>();
  dataService_ = ROQuery_.queryInterface<services::IDataService>();
  cdService_ = ROCD_Process_.queryInterface<services::ICDService>();
  rzService_ = RORZ_Process_.queryInterface<services::IRzService>();

  // Stays null if the host supplies no message service; the window is then still created and
  // registered, and only the subscription is skipped.
  rt::IMessageService* messages = nullptr;
  host_.GetMessageService(messages);
  // The host ends the process without freeing anything: the log's last lines go out now.
  module_ = std::make_unique<TModuleMesseage>([this] { LoadLoginInfo(); }, [] { GetSysLogManager().Flush(); },
                                              messages);
  // Stored before the subscription below, which reads the handle from here.
  SharedHost().MessageWindow = module_->GetHandle();
  host_.RegisterModule(static_cast<rt::IModule*>(module_.get()));
  if (messages)
    messages->RegisterMessages(SharedHost().MessageWindow, kSubscribedMessages,
                               static_cast<int32_t>(std::size(kSubscribedMessages)));
}

void TPBDM::RegisterActions() {
  RegisterFinancingFrames(host_);
  host_.GetMainWindowService(SharedHost().MainWindow);
}

void TPBDM::LoadLoginInfo() {
  if (loaded_) return;
  // Set before the work starts, so a call that comes in during or after this one returns at once.
  loaded_ = true;

  // The parameters need the trader's folder, known from the login on.
  TConfig defaults("", "");
  // Points at the defaults until the parameters have loaded. If loading throws, the error is
  // logged and the services are still fetched, with the masks of the defaults.
  const TConfig* config = &defaults;
  try {
    config = GetSelfParams().Config.get();
  } catch (const std::exception& error) {
    host_.LogError(platform::Format("融资插件参数加载失败,原因:%s", error.what()));
  }
  TSharedHost& shared = SharedHost();
  host_.GetTCPService(config->TradeTCPManagerMask, shared.TradeTCP);
  host_.GetTCPService(config->MarketTCPManagerMask, shared.MarketTCP);
  host_.GetTCPService(config->FTPTCPManagerMask, shared.FTPTCP);
  host_.GetTCPService(config->OperationTCPManagerMask, shared.OperationTCP);
  host_.GetSkinService(shared.Skin);

  rt::TDataInfo reply;
  // The user's fields are filled only from a reply that is flagged as a pointer and is not null.
  // Otherwise they stay as they were, and the channel's address below is set all the same.
  if (host_.GetData("Trade.LoginRet", reply) && reply.Flags == rt::kDataPointer && reply.PtrValue) {
    TUserClass& user = *GetParams().User;
    user.LoginRet = reply.PtrValue;
    host_.GetParam("Trade.TraderID", user.TraderID);
    host_.GetParam("Trade.Password", user.Password);
    const TLoginRecordTexts texts = ReadLoginRecord(reply.PtrValue);
    user.FirmID = texts.FirmID;
    user.LoginText1 = texts.Text1;
    user.LoginText2 = texts.Text2;
  }

  // Without an "Operation" host item the channel keeps the target it had.
  if (const rt::THostItem* item = host_.GetHostItem("Operation", true)) channel_->setTargetUrl(MiddlewareAddress(*item));
}

IDBMTIPluginService* TPBDM::GetDBMTIPluginService() {
  // Only a found service is remembered. While the module is absent each call searches again, so
  // one that is loaded later is still picked up.
  if (!dbmti_) dbmti_ = rt::Supports<IDBMTIPluginService>(host_.FindModule(kDBMTIModuleName));
  return dbmti_;
}

// A position of the outside service that answers none leaves that service to our own proxy.
services::IClientLoginService* TPBDM::GetClientLoginService() {
  IDBMTIPluginService* outside = GetDBMTIPluginService();
  services::IClientLoginService* service = outside ? outside->GetClientLoginService() : nullptr;
  return service ? service : loginService_.get();
}

services::IDataService* TPBDM::GetDataService() {
  IDBMTIPluginService* outside = GetDBMTIPluginService();
  services::IDataService* service = outside ? outside->GetDataService() : nullptr;
  return service ? service : dataService_.get();
}

services::IRzService* TPBDM::GetRzService() {
  IDBMTIPluginService* outside = GetDBMTIPluginService();
  services::IRzService* service = outside ? outside->GetRzService() : nullptr;
  return service ? service : rzService_.get();
}

// Returns true when the service accepts the login. On false the user has already been warned,
// either here or by the channel's callback, and ROChannelLoginNeeded relies on that.
bool TPBDM::Login() {
  TSelfParams& params = GetSelfParams();
  services::TClientLoginRcd record;
  record.aUserID = params.User->TraderID;
  record.aFirmID = params.User->FirmID;
  record.aPassword = params.User->GetPassword();
  record.aClientVersion = params.GetClientVersion();
  record.aComputerName = params.SystemInfo.LoginComputerName;
  record.aMACAddress = params.SystemInfo.MacAddress;
  std::string reply;
  // Must be cleared before the call: ROChannelException may set it while the call runs, and the
  // handler below reads it to avoid a second warning for the same failure.
  connectionWarned_ = false;
  try {
    if (GetClientLoginService()->Login(&record, reply)) return true;
    // A refusal is no exception; the service's own reply is the text shown.
    ShowHostWarning(reply);
  } catch (const std::exception& error) {
    params.Logs.WriteLog(platform::Format("业务中间件登录失败,原因:%s", error.what()));
    // The channel already warned of a lost connection; anything else is told here.
    if (!connectionWarned_) ShowHostWarning(platform::Format("业务中间件登录失败,原因:<BR><RED>%s</C>", error.what()));
  }
  return false;
}

void TPBDM::ROChannelLoginNeeded(const RemoteError& error, bool& retry) {
  // Only the two session classes themselves; a class derived from them is not a missing session here.
  const char* name = error.className();
  if (std::strcmp(name, "EROSessionNotFound") == 0 || std::strcmp(name, "EROSessionExpired") == 0) {
    // For example, a data call meets an expired session: Login runs, and true asks the channel to
    // try that call again. After a failed login the call is given up with ESilentAbort, since
    // Login has already told the user.
    retry = Login();
    if (!retry) throw ESilentAbort();
    return;
  }
  // Other errors are only logged, and retry keeps the value the channel passed in.
  GetSelfParams().Logs.WriteLog(platform::Format("★  业务中间件登录失败,原因:%s", error.what()));
}

void TPBDM::ROChannelException(const RemoteError& error) {
  // Errors of other kinds raise no warning here and leave the flag clear, so Login reports them
  // itself.
  if (!IsConnectionError(error)) return;
  ShowHostWarning(kMiddlewareLostText);
  connectionWarned_ = true;
}

TPBDM* GetPBDM() { return dataModule().get(); }

// Replacing the module destroys the one held before; passing null just destroys it, and GetPBDM
// then returns null.
void SetPBDM(std::unique_ptr<TPBDM> module) { dataModule() = std::move(module); }

}  // namespace loanwell
