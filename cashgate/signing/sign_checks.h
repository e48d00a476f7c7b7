#pragma once
// The signing wizard's checks before each step and before signing, over a
// picture of its fields: the first failing field gives its page, its message
// and the control to focus.
#include <optional>
#include <string>
#include <vector>

namespace cashgate {

// One control of the wizard as the checks see it.
struct SignField {
  std::string name;     // component name
  int page = 0;         // 1 to 5
  bool inGroup = false;  // inside the group box, so no direct child of its page
  bool editor = false;   // an edit, dictionary edit or date edit
  std::string caption;   // its label's caption
  bool required = false;  // its label is maroon
  std::string text;       // as shown
};

struct CheckFailure {
  std::string control;  // to focus
  int page = 0;
  std::string message;
  friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

using SignFields = std::vector<SignField>;

// Account and bank (page 1).
std::optional<CheckFailure> CheckBankStep(const SignFields& fields);
// The fixed fields of page 2, in order.
std::optional<CheckFailure> CheckGeneralStep(const SignFields& fields);
// The first required editor of the page (direct children, in order) left blank.
std::optional<CheckFailure> CheckRequired(const SignFields& fields, int page);
// The agent's fields in the group box of page 4.
std::optional<CheckFailure> CheckRelatedFields(const SignFields& fields);

// Everything "next" checks on the page before it moves on.
std::optional<CheckFailure> CheckNextStep(const SignFields& fields, int page);
// Everything signing checks.
std::optional<CheckFailure> CheckSigning(const SignFields& fields);

}  // namespace cashgate
