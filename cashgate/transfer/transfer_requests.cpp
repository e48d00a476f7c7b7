/*
 * Gives all fourteen requests of a window the same owner and presets what the system-parameter
 * query sends.
 */
#include "cashgate/transfer/transfer_requests.h"

namespace cashgate {

TransferRequests::TransferRequests(BankOwner* owner, const std::string& traderId) {
  // A request added to the struct must be listed here too, or its OwnerWnd is not set by this
  // constructor.
  TBankTransfer* all[] = {&TransferMore, &ModifyPassword, &Transfer, &BankMoney, &InMoneyApply,
                          &InMoneyApplyQuery, &CashgateState, &CardMoney, &BuyBalanceRate, &RateMore,
                          &WebUrl, &IOCommValue, &MarketMoney, &SysParam};
  for (TBankTransfer* request : all) request->OwnerWnd = owner;
  WebUrl.Logging = false;
  IOCommValue.Logging = false;
  SysParam.Logging = false;
  SysParam.SetValue("CustTradeID", traderId);
  SysParam.SubCode = "0";
}

}  // namespace cashgate
