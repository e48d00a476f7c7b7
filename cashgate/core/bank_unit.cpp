#include "cashgate/core/bank_unit.h"

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/bank_transfer.h"
#include "cashgate/core/scramble.h"
#include "runtime/proxy/proxy_ini.h"

namespace cashgate {

BankUnit::BankUnit() : SessionKey(kInitialSessionKey) {
  MoneyClient.OnConnected = [this] {
    if (EventReceiver) EventReceiver->DoConnected();
  };
  MoneyClient.OnDisconnected = [this] {
    if (EventReceiver) EventReceiver->DoDisconnected();
    // The next connection starts with the first key even when no request gets the events.
    SessionKey = std::string(kInitialSessionKey);
  };
}

BankUnit& bankUnit() {
  static BankUnit unit;
  return unit;
}

void LoadBankSocksParam() { bankUnit().SocksParam = rt::LoadSocksParam(appPath() / kBankIni); }

}  // namespace cashgate
