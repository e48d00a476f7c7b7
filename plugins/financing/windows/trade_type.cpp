/*
 * Reads the active trade type from the host and turns trade types into middleware codes. Both
 * translations share one table lookup and differ only in their tables.
 */
#include "plugins/financing/windows/trade_type.h"

#include <QString>
#include <utility>

#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

// Returns the first match, or the input unchanged: "gp" gives "3" from the list table, while "HG"
// has no entry in the application table and stays "HG".
template <std::size_t N>
std::string mapped(const std::string& tradeType, const std::pair<const char*, const char*> (&table)[N]) {
  const QString type = QString::fromStdString(tradeType);
  for (const auto& [from, to] : table)
    if (type.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) return to;
  return tradeType;
}

}  // namespace

std::string ActiveTradeType() {
  std::string value;
  // Without a host, value keeps its initial empty text.
  if (rt::IModuleService* host = SharedHost().Host) host->GetParam("ActiveTradeTypeID", value);
  return value;
}

std::string ListTradeTypeCode(const std::string& tradeType) {
  static const std::pair<const char*, const char*> codes[] = {
      {"YQ", "1"}, {"JQ", "2"}, {"GP", "3"}, {"JJ", "4"}, {"HG", "5"}};
  return mapped(tradeType, codes);
}

std::string ApplyTradeTypeCode(const std::string& tradeType) {
  static const std::pair<const char*, const char*> codes[] = {{"JQ", "A"}, {"GP", "B"}, {"JJ", "C"}};
  return mapped(tradeType, codes);
}

}  // namespace loanwell
