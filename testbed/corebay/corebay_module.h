#pragma once
// The stand-in system module: logs the trader in over the "Trade" group,
// keeps the login data keys and both server clocks, and serves every
// configured group with a service object.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/receiver_interfaces.h"
#include "runtime/contract/tcp_service.h"
#include "testbed/corebay/credentials.h"
#include "testbed/corebay/login_record.h"
#include "testbed/corebay/service_module.h"

namespace corebay {

class TCorebayModule : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleLogin, rt::ITCP_RecvNotify> {
 public:
  // Asked when the command line holds no user and password, and after every
  // failed try with the reason it failed; nothing means Cancel.
  using AskCredentialsProc =
      std::function<std::optional<TCredentials>(const std::string& user, const std::string& refusal)>;

  // Registers the module, serves the groups, listens to the login and heartbeat replies.
  void Init(rt::IModuleService* host, AskCredentialsProc ask);

  void GetModuleName(std::string& name) override { name = "System.Corebay"; }
  bool Login() override;
  bool IsLoginFatal() override { return fatal_; }
  void GetLoginError(std::string& text) override { text = error_; }
  void RecvPacket(rt::TSocketPacket* packet) override;

 private:
  std::optional<TCredentials> credentials(const std::string& refusal);
  bool exchange(rt::ITCPService& trade, const TCredentials& credentials);
  bool fail(std::string error, bool fatal);
  void setClocks(double serverTime);

  rt::IModuleService* host_ = nullptr;
  AskCredentialsProc ask_;
  TCredentialStore credentials_;
  std::vector<std::unique_ptr<TServiceModule>> serviceModules_;
  std::vector<rt::ITCPService*> services_;
  rt::ITCPService* trade_ = nullptr;
  TLoginRecord record_{};
  bool fatal_ = false;
  std::string error_;
  bool tried_ = false;  // the command line's credentials are tried once
  std::string lastUser_;
};

// The groups the module serves when the host has them.
inline const char* const kGroupKinds[] = {"Trade", "Market", "Report", "WareParam", "Operation"};

}  // namespace corebay
