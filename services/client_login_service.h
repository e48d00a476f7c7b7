/*
 * Declares the login contract and the proxy that carries it over a message and channel shared with
 * their other holders. A caller fills a record, passes it by pointer, and gets back the reply's
 * Result as the bool and a text in the string.
 */
#pragma once
// ClientLoginService: opens a trader's session at the middleware.
#include <memory>
#include <string>

#include "runtime/contract/interface.h"
#include "runtime/contract/interface_module.h"
#include "services/login_records.h"
#include "services/proxy_base.h"

namespace services {

class IClientLoginService : public rt::IInterface {
 public:
  static constexpr rt::Guid IID = rt::guid("{A1F778E2-F6BC-4DFB-B842-479DFBB6C1F9}");

  virtual bool Login(const TClientLoginRcd* LoginRcd, std::string& aRtnMsg) = 0;
  virtual bool ManagerLogin(const TManagerLoginRcd* LoginRcd, std::string& RtnMsg) = 0;

 protected:
  ~IClientLoginService() = default;
};

class TClientLoginService_Proxy : public rt::Implements<ProxyBase, IClientLoginService> {
 public:
  // Goes to ProxyBase ahead of the optional override: an empty serviceName puts
  // "ClientLoginService" in the request, and a non-empty one replaces it there.
  static constexpr const char* kServiceName = "ClientLoginService";
  TClientLoginService_Proxy(std::shared_ptr<platform::rpc::BinMessage> message,
                            std::shared_ptr<platform::rpc::HttpChannel> channel, std::string serviceName = {})
      : Implements(std::move(message), std::move(channel), kServiceName, std::move(serviceName)) {}

  bool Login(const TClientLoginRcd* LoginRcd, std::string& aRtnMsg) override;
  bool ManagerLogin(const TManagerLoginRcd* LoginRcd, std::string& RtnMsg) override;
};

}  // namespace services
