#include "cashgate/core/bank_unit.h"

#include "cashgate/core/bank_transfer.h"
#include "cashgate/core/scramble.h"

namespace cashgate {

BankUnit::BankUnit() : SessionKey(kInitialSessionKey) {
  MoneyClient.OnConnected = [this] {
    if (EventReceiver) EventReceiver->DoConnected();
  };
  MoneyClient.OnDisconnected = [this] {
    if (EventReceiver) EventReceiver->DoDisconnected();
  };
}

BankUnit& bankUnit() {
  static BankUnit unit;
  return unit;
}

}  // namespace cashgate
