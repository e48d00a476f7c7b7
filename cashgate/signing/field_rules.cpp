/*
 * Walks the rule rows that match a bank, a request code and possibly a field, and reports each
 * named control to the caller as required or optional. The dataset is shared with the caller, so
 * its filter is borrowed for the walk and cleared by a guard.
 */
#include "cashgate/signing/field_rules.h"

#include "cashgate/dictionaries/sql_data.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {

void ApplyFieldRules(platform::DataSet& rules, const std::string& bankId, RuleKind kind, const std::string& expected,
                     const std::string& fieldName, const std::string& requestCode, const MarkControl& mark) {
  // Returns before the filter is touched, and marks nothing.
  if (!rules.active() || rules.isEmpty()) return;
  std::string filter = "bankid=" + SqlQuoted(bankId) + " and PtlCode=" + SqlQuoted(requestCode);
  if (kind == RuleKind::ByField) filter += " and FdName=" + SqlQuoted(platform::asciiUpper(fieldName));
  if (kind == RuleKind::ByRelated) filter += " and RelFdName=" + SqlQuoted(platform::asciiUpper(fieldName));
  // The filter goes however the walk ends.
  struct FilterOff {
    platform::DataSet& rules;
    // Runs also when mark throws, so the next user of the dataset does not see a narrowed table.
    ~FilterOff() {
      rules.setFiltered(false);
      rules.setFilter("");
    }
  } off{rules};
  rules.setFilter(filter);
  rules.setFiltered(true);
  const char* valueColumn = kind == RuleKind::ByRelated ? "RelCkValue" : "NeedInput";
  for (rules.first(); !rules.eof(); rules.next()) {
    const std::string control = platform::Trim(rules.text("CtlName"));
    // A row whose value differs marks its control optional rather than leaving it alone. The value
    // is compared exactly, without trimming.
    if (!control.empty()) mark(control, rules.text(valueColumn) == expected);
  }
}

}  // namespace cashgate
