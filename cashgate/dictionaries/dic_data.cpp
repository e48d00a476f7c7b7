/*
 * Holds the one shared set of dictionary tables, made on the first call, and reads single cells of
 * its bank table by bank number.
 */
#include "cashgate/dictionaries/dic_data.h"

namespace cashgate {

DicData& dicData() {
  static DicData data;
  return data;
}

std::string BankInfoValue(std::string_view bankId, std::string_view column) {
  const platform::DataSet& banks = dicData().BankInfoData;
  if (!banks.active()) return {};
  const int bankField = banks.fieldIndex("BankID");
  const int field = banks.fieldIndex(column);
  if (bankField < 0 || field < 0) return {};
  const platform::DataPacket all = banks.dataPacket();
  for (const auto& row : all.rows) {
    // The match is exact, with case and blanks counting, and the first such row answers.
    if (platform::cellText(row[static_cast<size_t>(bankField)], all.fields[static_cast<size_t>(bankField)].type) == bankId) {
      return platform::cellText(row[static_cast<size_t>(field)], all.fields[static_cast<size_t>(field)].type);
    }
  }
  return {};
}

}  // namespace cashgate
