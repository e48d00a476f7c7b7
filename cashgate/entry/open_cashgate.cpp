/*
 * Both ways of opening the login build the window on the stack, set the trader and the server
 * choice first, then run it modally, so it is destroyed once runModal returns.
 */
#include "cashgate/entry/open_cashgate.h"

#include "cashgate/core/bank_ini.h"
#include "cashgate/login/login_money.h"
#include "platform/gui/modal_run.h"

namespace cashgate {

void OpenCashgateLogin(const std::string& serverIp, int port, const std::string& traderId) {
  TfrmLoginMoney window;
  window.SetTraderID(traderId);
  window.SetServerListVisible(false);
  window.SetFixedServer(serverIp, port);
  platform::runModal(window);
}

void OpenCashgateLoginEx(const std::string& traderId) {
  TfrmLoginMoney window;
  window.SetTraderID(traderId);
  window.SetServerListVisible(ReadIniBool("system", "SetButtonVisible", true));
  platform::runModal(window);
}

}  // namespace cashgate
