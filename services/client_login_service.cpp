/*
 * Each login is one remote call through ProxyBase::call, where the order and C++ types of the
 * arguments set the request's layout.
 */
#include "services/client_login_service.h"

namespace services {

using namespace param;

bool TClientLoginService_Proxy::Login(const TClientLoginRcd* LoginRcd, std::string& aRtnMsg) {
  return call("Login", in(LoginRcd), out(aRtnMsg));
}

bool TClientLoginService_Proxy::ManagerLogin(const TManagerLoginRcd* LoginRcd, std::string& RtnMsg) {
  return call("ManagerLogin", in(LoginRcd), out(RtnMsg));
}

}  // namespace services
