/*
 * Holds one shared record, made on the first call and changed through the returned reference.
 */
#include "cashgate/core/cur_bank.h"

namespace cashgate {

TBankInfo& CurBank() {
  static TBankInfo bank;
  return bank;
}

}  // namespace cashgate
