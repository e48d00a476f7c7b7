#pragma once
// The trader's login data, loaded from the host after the login.
#include <string>

namespace loanwell {

class TUserClass {
 public:
  std::string TraderID;
  std::string FirmID;
  // The two further texts of the system module's login reply; kept, read by nobody.
  std::string LoginText1;
  std::string LoginText2;
  std::string Password;  // as at the login; GetPassword asks the host anew
  const void* LoginRet = nullptr;

  // The host's current "Trade.Password".
  std::string GetPassword() const;
};

}  // namespace loanwell
