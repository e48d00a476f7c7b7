#pragma once
// The fund-server requests of one transfer window, made when it is set up.
// They are made in this order: the last one made hears the connection's
// events, and that is the system parameters, whose log stays quiet.
#include <string>

#include "cashgate/core/requests.h"

namespace cashgate {

class BankOwner;

struct TransferRequests {
  TransferRequests(BankOwner* owner, const std::string& traderId);

  TQueryTransferMore TransferMore;
  TModifyMoneyPassWord ModifyPassword;
  TCashgate Transfer;
  TQueryBankMoney BankMoney;
  TInMoneyApply InMoneyApply;
  TInMoneyApplyQuery InMoneyApplyQuery;
  TQueryCashgateState CashgateState;
  TQueryCardMoeny CardMoney;
  TBuyBalanceRate BuyBalanceRate;
  TQueryRateMore RateMore;
  TQueryWebUrl WebUrl;
  TQueryIOCommValue IOCommValue;
  TQueryMarketMoney MarketMoney;
  TQuerySysParam SysParam;
};

}  // namespace cashgate
