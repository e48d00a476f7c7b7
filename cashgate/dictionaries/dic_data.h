#pragma once
// The tables the dictionary loading keeps for the signing wizard, for the
// life of the library: the signable banks, the required-field rules and the
// bank branch numbers.
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_packet.h"
#include "platform/data/data_set.h"

namespace cashgate {

struct DicData {
  // One row per signable bank: BankID, BankName, CompId, SubCompId,
  // CheckInOut, CompBankAcctNo, CompBalaAcctNo, IfSendToBank,
  // NoSendRetState, ActUrl.
  platform::DataSet BankInfoData;
  // The rows of T_PtlNeedDic, and of T_RELBANKINFO.xml.
  std::optional<platform::DataPacket> PtlNeedData;
  std::optional<platform::DataPacket> RelBankData;
};

DicData& dicData();

// A column of the bank's row in BankInfoData (empty without such a row or
// column), read without touching the dataset's filter or cursor.
std::string BankInfoValue(std::string_view bankId, std::string_view column);

}  // namespace cashgate
