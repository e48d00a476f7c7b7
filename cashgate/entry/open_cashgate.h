#pragma once
// What the two open exports do once their texts are copied.
#include <string>

namespace cashgate {

// The login window on exactly this server, without a server list; modal.
void OpenCashgateLogin(const std::string& serverIp, int port, const std::string& traderId);
// The login window with the server list when Bank.ini [system]
// SetButtonVisible is on (the default), else on the [system] server; modal.
void OpenCashgateLoginEx(const std::string& traderId);

}  // namespace cashgate
