/*
 * Checks a snapshot of the wizard's fields and returns the first failure, or nullopt when all is
 * well. Two kinds of check are combined: fixed lists of names that must be filled whatever their
 * mark, and a walk over the editors currently marked required. CheckNextStep picks the checks for
 * one page, while CheckSigning runs over several. The order of the calls decides which message the
 * user sees first.
 */
#include "cashgate/signing/sign_checks.h"

#include <algorithm>

#include "platform/core/trim.h"

namespace cashgate {
namespace {

// The pointer refers into the vector, so it holds only while the vector is unchanged. Null means
// no field has the name.
const SignField* find(const SignFields& fields, const std::string& name) {
  const auto it = std::find_if(fields.begin(), fields.end(), [&](const SignField& f) { return f.name == name; });
  return it == fields.end() ? nullptr : &*it;
}

// Text of nothing but spaces counts as blank.
bool blank(const SignField& field) { return platform::Trim(field.text).empty(); }

struct FixedCheck {
  const char* control;
  const char* message;
};

// The first of the named fields left blank.
std::optional<CheckFailure> firstBlank(const SignFields& fields, std::initializer_list<FixedCheck> checks) {
  for (const FixedCheck& check : checks) {
    const SignField* field = find(fields, check.control);
    // A name missing from the snapshot is skipped, not reported.
    if (field && blank(*field)) return CheckFailure{field->name, field->page, check.message};
  }
  return std::nullopt;
}

std::optional<CheckFailure> requiredBlank(const SignField& field) {
  // The message is built from the caption: a required field captioned "手机" with blank text gives
  // "手机不能为空!".
  if (field.required && blank(field)) return CheckFailure{field.name, field.page, field.caption + "不能为空!"};
  return std::nullopt;
}

}  // namespace

std::optional<CheckFailure> CheckBankStep(const SignFields& fields) {
  return firstBlank(fields, {{"ed_CustTradeID", "交易账号不能为空!"}, {"ded_BankID", "银行类型不能为空!"}});
}

std::optional<CheckFailure> CheckGeneralStep(const SignFields& fields) {
  // These are checked without regard to the required mark. Their order is the order in which they
  // are reported.
  return firstBlank(fields, {{"ed_FirmName", "交易商名称不能为空!"},
                             {"ded_Sign", "账户类型不能为空!"},
                             {"ded_MoneyType", "币种不能为空!"},
                             {"ded_CustOpenType", "客户类别不能为空!"},
                             {"ded_CardIDType", "证件类型不能为空!"},
                             {"ed_CardID", "证件编号不能为空!"},
                             {"ded_Area", "区域不能为空!"}});
}

std::optional<CheckFailure> CheckRequired(const SignFields& fields, int page) {
  for (const SignField& field : fields) {
    // Controls inside the group box are left to CheckRelatedFields, and those that are not editors
    // need a check of their own, as the bank branch has in CheckNextStep.
    if (field.page != page || field.inGroup || !field.editor) continue;
    if (auto failure = requiredBlank(field)) return failure;
  }
  return std::nullopt;
}

std::optional<CheckFailure> CheckRelatedFields(const SignFields& fields) {
  // Looked up by name, so these are found although they sit in the group. Each one counts only
  // while it is marked required.
  for (const char* name : {"ed_relname", "ded_relcardidtype", "ed_relcardid"}) {
    const SignField* field = find(fields, name);
    if (!field) continue;
    if (auto failure = requiredBlank(*field)) return failure;
  }
  return std::nullopt;
}

std::optional<CheckFailure> CheckNextStep(const SignFields& fields, int page) {
  switch (page) {
    case 1: return CheckBankStep(fields);
    case 2:
      if (auto failure = CheckGeneralStep(fields)) return failure;
      // Catches required editors of page 2 that the fixed list does not name, such as
      // ed_CustBankAcctNo.
      return CheckRequired(fields, 2);
    case 3: {
      if (auto failure = CheckRequired(fields, 3)) return failure;
      const SignField* email = find(fields, "ed_Email");
      // An empty address passes here; if it were required, the check above would have failed
      // already. The test looks for the @ alone, so "a@" passes.
      if (email && !blank(*email) && email->text.find('@') == std::string::npos) {
        return CheckFailure{email->name, email->page, "电子邮件不合法,缺少@标识符!"};
      }
      return std::nullopt;
    }
    case 4: {
      const SignField* label = find(fields, "lb_BankSubId");
      const SignField* branch = find(fields, "ed_BankSubId");
      // The mark is read from the label and the text from the combo, because MarkRequired leaves a
      // lookup combo untouched.
      if (label && branch && label->required && blank(*branch)) {
        return CheckFailure{branch->name, branch->page, "银行行号不能为空!"};
      }
      if (auto failure = CheckRequired(fields, 4)) return failure;
      return CheckRelatedFields(fields);
    }
    // Other pages, the last one included, have nothing to check.
    default: return std::nullopt;
  }
}

std::optional<CheckFailure> CheckSigning(const SignFields& fields) {
  // Goes from the earliest page to the latest, so the failure returned is on the first page that
  // has one.
  if (auto failure = CheckBankStep(fields)) return failure;
  if (auto failure = CheckGeneralStep(fields)) return failure;
  if (auto failure = CheckRequired(fields, 3)) return failure;
  return CheckRequired(fields, 4);
}

}  // namespace cashgate
