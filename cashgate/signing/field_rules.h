#pragma once
// The required-field rules of the signing wizard: rows of the server table
// T_PtlNeedDic that say, per bank and request code, which of the wizard's
// controls must be filled, by default (bank "0"), for the chosen bank, and
// depending on another field's value (the account type, "SIGN").
#include <functional>
#include <string>

#include "platform/data/data_set.h"

namespace cashgate {

enum class RuleKind {
  NeedInput = 0,  // every row of the bank and request; required where NEEDINPUT equals the expected value
  ByField = 1,    // the rows of one field
  ByRelated = 2,  // the rows depending on one field; required where RELCKVALUE equals the expected value
};

// Tells the window to mark a control required or optional; it ignores a
// name it has no control for.
using MarkControl = std::function<void(const std::string& controlName, bool required)>;

// Runs the filtered rows in order, so a later row overrides an earlier one for
// its control. The dataset's filter is off and empty afterwards.
void ApplyFieldRules(platform::DataSet& rules, const std::string& bankId, RuleKind kind, const std::string& expected,
                     const std::string& fieldName, const std::string& requestCode, const MarkControl& mark);

}  // namespace cashgate
