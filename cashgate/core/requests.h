#pragma once
// Every fund-server request. The windows set OwnerWnd, Paras.TraderID and
// BankID, fill the fields with SetValue and call Execute.
#include <cstdint>
#include <optional>
#include <string>

#include "cashgate/core/bank_request.h"

namespace cashgate {

// 90001. Opens its own connection with Paras and sets LoginInfo.
class TBankLogin : public TBankRequest {
 public:
  TBankLogin();
  bool Execute() override;
};

class TQueryTransferMore : public TBankRequest {  // 90002
 public:
  TQueryTransferMore();
};

class TModifyMoneyPassWord : public TBankRequest {  // 90003
 public:
  TModifyMoneyPassWord();
};

// 90004 (Direction 1, in) or 90005 (Direction 0, out).
class TCashgate : public TBankRequest {
 public:
  TCashgate();
  bool Execute() override;
  uint8_t Direction = 0;

 protected:
  std::string_view Code() const override;
};

class TQueryBankMoney : public TBankRequest {  // 50015
 public:
  TQueryBankMoney();
};

// 70002 with sub-code "0": the system parameters.
class TQuerySysParam : public TBankRequest {
 public:
  TQuerySysParam();
  // Trimmed ProRet of the first row with this Param (case ignored) and OrderCode.
  std::string GetParamValue(std::string_view param, std::string_view orderCode);
  // Value := "1", then ProRet of each matching row (the last wins); Flag :=
  // (Value = "0") when there are rows, else Flag is left as it was.
  void GetParamFlag(std::string_view param, std::string_view orderCode, std::string& value, bool& flag);

 private:
  template <typename Visit>
  void forEachMatch(std::string_view param, std::string_view orderCode, Visit visit);
};

class TQueryCardMoeny : public TBankRequest {  // 90006
 public:
  TQueryCardMoeny();
};

// 90008 (Kind 0, buy) or 90009 (Kind 1, settle).
class TBuyBalanceRate : public TBankRequest {
 public:
  TBuyBalanceRate();
  uint8_t Kind = 0;

 protected:
  std::string_view Code() const override;
};

class TQueryRateMore : public TBankRequest {  // 90010
 public:
  TQueryRateMore();
};

// 70002 with sub-code "1" and the direction digit: the transfer fee.
class TQueryIOCommValue : public TBankRequest {
 public:
  TQueryIOCommValue();
  uint8_t Direction = 0;  // 1 in, 0 out
  // The fee of the first reply row in yuan ("2.50"); "0" without a readable one.
  std::string GetFeeText();

 protected:
  void AdjustHead(BankMsgHead& head) const override;
};

class TQueryMarketMoney : public TBankRequest {  // 90011
 public:
  TQueryMarketMoney();
};

class TQueryWebUrl : public TBankRequest {  // 90012
 public:
  TQueryWebUrl();
};

class TInMoneyApply : public TBankRequest {  // 90013
 public:
  TInMoneyApply();
};

class TInMoneyApplyQuery : public TBankRequest {  // 90014
 public:
  TInMoneyApplyQuery();
};

class TQueryCashgateState : public TBankRequest {  // 90015
 public:
  TQueryCashgateState();
};

// 80003: runs SQL on the fund server; the reply is a dataset data packet.
class TGetSqlDataSet : public TBankRequest {
 public:
  TGetSqlDataSet();
  std::optional<std::string> Data;  // the data packet; empty after a failure

 protected:
  bool Exchange(BankMsgHead& head, const std::string& body) override;
};

// 50003: signs a trader up; only the result and the reply rows count.
class TTraderSign : public TBankRequest {
 public:
  TTraderSign();

 protected:
  bool Exchange(BankMsgHead& head, const std::string& body) override;
};

}  // namespace cashgate
