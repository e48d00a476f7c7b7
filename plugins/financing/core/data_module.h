#pragma once
// The plug-in's connection to the business middleware: one binary message and
// one HTTP channel shared by the service proxies. It logs the trader in
// whenever the middleware asks for a session, repeats the call, and reports
// lost connections. Every remote call blocks the calling (main) thread.
#include <memory>
#include <string>

#include "platform/rpc/bin_message.h"
#include "platform/rpc/http_channel.h"
#include "platform/rpc/remote_service.h"
#include "plugins/financing/core/dbmti_plugin_service.h"
#include "plugins/financing/core/module_message.h"
#include "services/cd_service.h"
#include "services/client_login_service.h"
#include "services/data_service.h"
#include "services/rz_service.h"

namespace rt {
struct IModuleService;
}

namespace loanwell {

// The warning shown when the middleware cannot be reached.
inline constexpr const char* kMiddlewareLostText = "<BR><RED>业务中间件连接失败或断开,请检查业务中间件配置!</C>";

// A failure to reach the middleware (refused, lost, closed) or a service it
// does not know: the channel has shown the warning above already.
bool IsConnectionError(const platform::rpc::RemoteError& error);

class TPBDM {
 public:
  // Makes the services and the module object, subscribes its window and
  // registers the financing windows with the host.
  explicit TPBDM(rt::IModuleService& host);
  ~TPBDM();
  TPBDM(const TPBDM&) = delete;
  TPBDM& operator=(const TPBDM&) = delete;

  // Once per plug-in, on the host's login notice: the server groups, the
  // trader's login data and the middleware address.
  void LoadLoginInfo();

  bool IsServiceReady() const { return true; }
  // The service of the plug-in registered as "Common.DBMTI", asked for until one is found.
  IDBMTIPluginService* GetDBMTIPluginService();
  // The outside plug-in's services when there is one and its position answers
  // a service, else the own proxies.
  services::IClientLoginService* GetClientLoginService();
  services::IDataService* GetDataService();
  services::IRzService* GetRzService();

  // Logs the trader in at the middleware; a refusal shows the middleware's text.
  bool Login();

  platform::rpc::HttpChannel& Channel() { return *channel_; }
  TModuleMesseage& ModuleObject() { return *module_; }

 private:
  void InitServices();
  void RegisterActions();
  void ROChannelLoginNeeded(const platform::rpc::RemoteError& error, bool& retry);
  void ROChannelException(const platform::rpc::RemoteError& error);

  rt::IModuleService& host_;
  std::shared_ptr<platform::rpc::BinMessage> message_;
  std::shared_ptr<platform::rpc::HttpChannel> channel_;
  platform::rpc::RemoteService ROLogin_, ROQuery_, ROCD_Process_, RORZ_Process_;
  std::shared_ptr<services::IClientLoginService> loginService_;
  std::shared_ptr<services::IDataService> dataService_;
  std::shared_ptr<services::ICDService> cdService_;
  std::shared_ptr<services::IRzService> rzService_;
  IDBMTIPluginService* dbmti_ = nullptr;
  std::unique_ptr<TModuleMesseage> module_;
  bool loaded_ = false;
  bool connectionWarned_ = false;  // the failure at hand was already shown
};

// The data module of the bound plug-in; none before the host bound it.
TPBDM* GetPBDM();
void SetPBDM(std::unique_ptr<TPBDM> module);

}  // namespace loanwell
