#pragma once
// What the fund server's system parameters (70002) grant the trader, bank by
// bank. The flags belong to one transfer window and start closed: when the
// parameters could not be fetched, or hold nothing, nothing is granted.
#include <array>
#include <initializer_list>
#include <string_view>

namespace cashgate {

class TQuerySysParam;

enum class Grant {
  TransferIn,         // 50005
  TransferOut,        // 50006
  SupervisedBalance,  // 50015
  CardBalance,        // 50017
  Buy,                // 90008
  Settle,             // 90009
  MarketFunds,        // 90011
  Application,        // 90013
  TransferState,      // 90015
  Fee,                // IFRATE: ask the fee before a transfer
  UnionPayIn,         // UNIONPAYIN
  UnionPayOut,        // UNIONPAYOUT
};

class Permissions {
 public:
  explicit Permissions(TQuerySysParam& params) : params_(params) {}

  // Reads the flags again for a bank (or "999", the exchange business): a
  // flag is granted when the last matching row says "0". With no rows at all
  // each flag keeps what it had.
  void refresh(std::initializer_list<Grant> grants, std::string_view orderCode);
  bool allows(Grant grant) const { return flags_[static_cast<std::size_t>(grant)]; }

  // Whether the bank asks for its own password for this transaction code:
  // the code is part of the bank's "PASSWORD" parameter.
  bool NeedsBankPassword(std::string_view code, std::string_view bankId) const;

 private:
  TQuerySysParam& params_;
  std::array<bool, 12> flags_{};
};

}  // namespace cashgate
