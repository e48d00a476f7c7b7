/*
 * Writes the query for one trader and turns its reply into pairs of control name and value, which
 * the wizard applies in order. Nothing here knows the window, so a control name must match the
 * object name on the page.
 */
#include "cashgate/signing/trader_lookup.h"

#include "cashgate/dictionaries/sql_data.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {

std::string TraderSql(const std::string& account) {
  return "SELECT FULLNAME, ADDRESS, CONNPHONE, ZIPCODE, FAX, EMAIL,RMBBANKNAME,RMBBANKNO, KIND, TELNO,REGMONEY,"
         "CONNPERSON,CARDNO,Custopentype,Cardidtype,Cardid FROM V_FIRMS WHERE FIRMID=" +
         SqlQuoted(account);
}

std::vector<std::pair<std::string, std::string>> TraderFieldValues(const platform::DataPacket& reply,
                                                                   const std::string& account) {
  // With no row the trader's own fields are emptied, but not all fields are listed: ed_FirmBankNo,
  // ed_relname and the codes other than the nationality keep what they held.
  if (reply.rows.empty()) {
    std::vector<std::pair<std::string, std::string>> emptied;
    for (const char* control : {"ed_FirmName", "ed_TelNo", "ed_FaxNo", "ed_PostCode", "ed_CustAddress", "ed_Email",
                                "ed_MoveTel", "ed_CardID", "ed_CustBankAcctNo", "edt_AccBankName", "ed_BranchBank",
                                "ed_subBranchBank", "edt_Province", "edt_City"}) {
      emptied.emplace_back(control, "");
    }
    emptied.emplace_back("ded_Nationality", "CHN");
    return emptied;
  }
  const auto& row = reply.rows.front();
  // Finds a column by name, ignoring ASCII case, so the order and case of the reply's columns do
  // not matter. A column the reply lacks gives an empty value and so empties its field.
  auto column = [&](const char* name) {
    for (size_t i = 0; i < reply.fields.size(); ++i) {
      if (platform::sameTextAscii(reply.fields[i].name, name)) return platform::Trim(platform::cellText(row[i], reply.fields[i].type));
    }
    return std::string();
  };
  // CONNPHONE fills the telephone and TELNO the mobile number. ed_FirmBankNo takes the account
  // asked for, not a column, and the agent's card type, the nationality, type, area and currency
  // are fixed codes.
  return {{"ed_FirmName", column("FULLNAME")},       {"ed_TelNo", column("CONNPHONE")},
          {"ed_FaxNo", column("FAX")},               {"ed_PostCode", column("ZIPCODE")},
          {"ed_CustAddress", column("ADDRESS")},     {"ed_Email", column("EMAIL")},
          {"ed_MoveTel", column("TELNO")},           {"ed_CustBankAcctNo", column("RMBBANKNO")},
          {"edt_AccBankName", column("RMBBANKNAME")}, {"ed_FirmBankNo", account},
          {"ded_CustOpenType", column("Custopentype")}, {"ded_CardIDType", column("Cardidtype")},
          {"ed_CardID", column("Cardid")},           {"ed_relname", column("CONNPERSON")},
          {"ded_relcardidtype", "1"},                {"ed_relcardid", column("CARDNO")},
          {"ded_Nationality", "CHN"},                {"ded_Sign", "0"},
          {"ded_Area", "0"},                         {"ded_MoneyType", "0"}};
}

}  // namespace cashgate
