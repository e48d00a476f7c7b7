/*
 * Copies the wizard's collected inputs into the signing request by wire field name. The two
 * company ids go first, then the controls listed in the table, then the password, the check date
 * and a group of fields that stay blank. It never touches the window, so the caller must have
 * gathered every control's value, keyed by object name, before the call.
 */
#include "cashgate/signing/sign_request.h"

#include "cashgate/core/requests.h"
#include "platform/core/format_date_time.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

// The wire fields that carry a control's value, in wire order.
constexpr std::pair<const char*, const char*> kControlFields[] = {
    {"CustBankAcctNo", "ed_CustBankAcctNo"}, {"AcctType", "edt_AcctType"},        {"AccBankName", "edt_AccBankName"},
    {"BankAddress", "ed_BankAddress"},       {"FirmBankNo", "ed_FirmBankNo"},      {"CustTradeID", "ed_CustTradeID"},
    {"MoneyType", "ded_MoneyType"},          {"FirmName", "ed_FirmName"},          {"CustOpenType", "ded_CustOpenType"},
    {"CardIDType", "ded_CardIDType"},        {"CardID", "ed_CardID"},              {"TelNo", "ed_TelNo"},
    {"FaxNo", "ed_FaxNo"},                   {"MoveTel", "ed_MoveTel"},            {"PostCode", "ed_PostCode"},
    {"CustAddress", "ed_CustAddress"},       {"Email", "ed_Email"},                {"Nationality", "ded_Nationality"},
    {"Sign", "ded_Sign"},                    {"BankSubId", "ed_BankSubId"},        {"Area", "ded_Area"},
    {"RelBankID", "ed_Relbankid"},           {"RelName", "ed_relname"},            {"RelCardIDType", "ded_relcardidtype"},
    {"RelCardID", "ed_relcardid"},           {"BankIDIn", "edt_BankIDIn"},         {"BranchBank", "ed_BranchBank"},
    {"SubBranchBank", "ed_subBranchBank"},   {"Province", "edt_Province"},         {"City", "edt_City"},
};

}  // namespace

void FillTraderSign(TTraderSign& request, const SignInputs& inputs) {
  request.SetValue("CompId", platform::Trim(inputs.compId));
  request.SetValue("SubCompId", platform::Trim(inputs.subCompId));
  for (const auto& [field, control] : kControlFields) {
    const auto value = inputs.controls.find(control);
    // A control absent from the map still sets its field, to an empty value, so a control renamed
    // on the page shows up as a blank on the wire and not as an error.
    request.SetValue(field, value == inputs.controls.end() ? std::string() : platform::Trim(value->second));
  }
  // A shorter password goes whole and an empty one stays empty, since substr from 0 accepts both;
  // "1234567" goes as "123456".
  request.SetValue("CustBankPass", inputs.password.substr(0, 6));
  request.SetValue("PreCheckDate", platform::FormatDateTime("yyyymmdd", inputs.preCheckDate));
  // These get an empty value whatever the wizard holds.
  for (const char* empty : {"CustMoneyPwd", "BusinType", "MoneySty", "ChangeMoney", "CompBankAcctNo", "Memo"}) {
    request.SetValue(empty, "");
  }
}

}  // namespace cashgate
