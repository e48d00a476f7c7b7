/*
 * Describes the fund-server requests as constant tables of a code, field names and starting
 * values, which the constructors hand to TBankRequest. Many classes need no more than that; the
 * others override Execute, Code, AdjustHead or Exchange to change the connection, the code sent,
 * the head bytes or where the reply goes. The login comes before the rest, because it connects the
 * client and records host and trader in the shared bankUnit(). Callers set the fields and any
 * Direction or Kind before Execute and read the results after it.
 */
#include "cashgate/core/requests.h"

#include "cashgate/core/bank_unit.h"
#include "cashgate/core/log_file.h"
#include "cashgate/core/result_format.h"
#include "cashgate/core/scramble.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

using F = std::pair<std::string_view, std::string_view>;
// Used in the tables below and so defined before them: objects in one file are initialised from
// top to bottom.
const F kDate{"TradeDate", ""}, kTime{"TradeTime", ""};

// A field's second text is its starting value. Blank ones such as CustMoneyPwd here hold nothing
// until SetValue fills them.
const RequestDef kLogin{"90001", {{"CustTradeID", ""}, {"CustMoneyPwd", ""}, kDate, kTime}, 0, 0, false};
const RequestDef kTransferMore{
    "90002",
    {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"MoneyType", "0"}, {"Memo", ""}, kDate, kTime},
    1, 1, true};
const RequestDef kModifyPassword{
    "90003", {{"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"NCustMoneyPwd", ""}, kDate, kTime}, 2, 0, false};
// The code here covers one direction only; TCashgate::Code decides between 90004 and 90005.
const RequestDef kCashgate{"90004",
                           {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustBankPass", ""}, {"CustMoneyPwd", ""},
                            {"BusinType", "0"}, {"MoneySty", "0"}, {"MoneyType", "0"}, {"ChangeMoney", ""},
                            {"Memo", ""}, kDate, kTime},
                           3, 0, false};
const RequestDef kBankMoney{"50015",
                            {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustBankPass", ""}, {"BusinType", "0"},
                             {"MoneyType", "0"}, {"Memo", ""}, kDate, kTime, {"QueryDate", ""}},
                            5, 2, true};
const RequestDef kSysParam{"70002", {{"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"Memo", ""}, kDate, kTime}, -1, 0, true};
const RequestDef kCardMoney{"90006",
                            {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustBankPass", ""}, {"CustMoneyPwd", ""},
                             {"BusinType", "0"}, {"MoneySty", "0"}, {"MoneyType", "0"}, {"Memo", ""}, kDate, kTime},
                            7, 3, true};
// BusinType starts at "1" here, while the other tables that have the field start it at "0" or
// blank. TBuyBalanceRate::Code decides between 90008 and 90009.
const RequestDef kBuyBalanceRate{"90008",
                                 {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustBankPass", ""},
                                  {"CustMoneyPwd", ""}, {"BusinType", "1"}, {"MoneySty", "0"}, {"BaseMoneyType", "1"},
                                  {"ChangeMoney", ""}, {"MoneyType", "0"}, {"Memo", ""}, kDate, kTime},
                                 8, 0, false};
const RequestDef kRateMore{
    "90010", {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"Memo", ""}, kDate, kTime}, 9, 4, true};
// Has the same code as kSysParam; the two are told apart by the head bytes that
// TQueryIOCommValue::AdjustHead sets.
const RequestDef kIOCommValue{"70002", {{"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"Memo", "0"}, kDate, kTime}, 10, 0, true};
const RequestDef kMarketMoney{"90011",
                              {{"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"BusinType", "0"}, {"MoneySty", "0"},
                               {"MoneyType", "0"}, {"Memo", ""}, kDate, kTime},
                              11, 5, true};
const RequestDef kWebUrl{
    "90012",
    {{"CustTradeID", ""}, {"ChangeMoney", ""}, {"Sign", ""}, {"TradeType", ""}, {"Memo", ""}, kDate, kTime},
    12, 6, true};
const RequestDef kInMoneyApply{"90013",
                               {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustBankPass", ""}, {"CustMoneyPwd", ""},
                                {"BusinType", "0"}, {"MoneySty", "0"}, {"MoneyType", "0"}, {"ChangeMoney", ""},
                                {"InOutStart", ""}, {"RelName", ""}, {"RelDate", ""}, {"RelBankName", ""},
                                {"RelAccount", ""}, {"IP", ""}, {"Memo", ""}, kDate, kTime},
                               13, 0, false};
const RequestDef kInMoneyApplyQuery{
    "90014",
    {{"CustBankAcctNo", ""}, {"CustTradeID", ""}, {"CustMoneyPwd", ""}, {"MoneyType", "0"}, {"Memo", ""}, kDate, kTime},
    14, 7, true};
const RequestDef kCashgateState{"90015",
                                {{"CompWaterID", ""}, {"TradeType", ""}, {"CustTradeID", ""}, {"BusinType", "0"},
                                 {"MoneySty", "0"}, {"MoneyType", "0"}, {"ChangeMoney", "0"}, {"Memo", ""}, kDate,
                                 kTime},
                                15, 0, true};
const RequestDef kSqlDataSet{"80003", {{"AccDB", ""}, {"SqlStr", ""}, kDate, kTime}, -1, 0, true};
const RequestDef kTraderSign{
    "50003",
    {{"CompId", ""},       {"SubCompId", ""},     {"CustBankAcctNo", ""}, {"AcctType", ""},     {"AccBankName", ""},
     {"BankAddress", ""},  {"FirmBankNo", ""},    {"CustTradeID", ""},    {"CustBankPass", ""}, {"CustMoneyPwd", ""},
     {"BusinType", ""},    {"MoneySty", ""},      {"MoneyType", ""},      {"ChangeMoney", ""},  {"FirmName", ""},
     {"CustOpenType", ""}, {"CardIDType", ""},    {"CardID", ""},         {"TelNo", ""},        {"FaxNo", ""},
     {"MoveTel", ""},      {"PostCode", ""},      {"CustAddress", ""},    {"Email", ""},        {"Nationality", ""},
     {"Sign", ""},         {"BankSubId", ""},     {"Area", ""},           {"RelBankID", ""},    {"RelName", ""},
     {"RelCardIDType", ""}, {"RelCardID", ""},    {"PreCheckDate", ""},   {"BankIDIn", ""},     {"BranchBank", ""},
     {"SubBranchBank", ""}, {"Province", ""},     {"City", ""},           {"CompBankAcctNo", ""}, kDate,
     kTime,                {"Memo", ""}},
    -1, 0, true};

}  // namespace

// The shared session key is reset when the object is built, not when it runs. Build a login only
// when the current session is to be given up; a second Execute on the same object does not reset
// the key here.
TBankLogin::TBankLogin() : TBankRequest(kLogin) { bankUnit().SessionKey = std::string(kInitialSessionKey); }

// Drops the old connection, connects with Paras, records the connection in LoginInfo and then
// sends the request. A connect that throws leaves the user's text in Message, and the log line
// adds the technical reason to it.
bool TBankLogin::Execute() {
  BankUnit& unit = bankUnit();
  rt::TProxyTCPClient& client = GetClient();
  client.Disconnect();
  client.SetSocksParam(&unit.SocksParam);
  try {
    // Checked before the cast, which would wrap silently: 70000 would become port 4464. Throwing
    // inside the try gives a bad port the same message and log line as a failed connect.
    if (Paras.Port < 0 || Paras.Port > 65535) throw std::out_of_range("port " + std::to_string(Paras.Port));
    client.Connect(Paras.Host, static_cast<uint16_t>(Paras.Port), Paras.TimeOut);
  } catch (const std::exception& error) {
    Message = GetValueText("hn0001");
    Log(Message + error.what(), 2);
    return false;
  }
  if (!client.Connected()) return false;
  // Set once the connection stands but before the server has answered the login, so a filled
  // LoginInfo does not prove that the login was accepted.
  unit.LoginInfo.Host = Paras.Host;
  unit.LoginInfo.Port = Paras.Port;
  unit.LoginInfo.TraderID = Paras.TraderID;
  unit.LoginInfo.TimeOut = Paras.TimeOut;
  SetValue("CustTradeID", Paras.TraderID);
  SetValue("CustMoneyPwd", Paras.Password);
  return BuildAndSend();
}

TQueryTransferMore::TQueryTransferMore() : TBankRequest(kTransferMore) {}
TModifyMoneyPassWord::TModifyMoneyPassWord() : TBankRequest(kModifyPassword) {}

TCashgate::TCashgate() : TBankRequest(kCashgate) {}

// Direction is read here for the operation item and again by Code, so it must be set before this
// call and left alone until it returns. Any value but 1, the initial 0 included, means a transfer
// out.
bool TCashgate::Execute() {
  UseOperationItem(Direction == 1 ? 3 : 4);
  return TBankRequest::Execute();
}

std::string_view TCashgate::Code() const { return Direction == 1 ? "90004" : "90005"; }

// The date is taken when the object is built. One that is kept past midnight goes on asking for
// the day before unless the caller sets QueryDate again.
TQueryBankMoney::TQueryBankMoney() : TBankRequest(kBankMoney) {
  SetValue("QueryDate", compactDate(platform::clock().localNow()));
}

TQuerySysParam::TQuerySysParam() : TBankRequest(kSysParam) {}

// Hands the trimmed ProRet of each matching row to visit until visit returns false. The order code
// must match exactly, Param only up to ASCII case. The walk moves the cursor of Results and does
// not put it back, so a caller that is stepping through the rows itself loses its place.
template <typename Visit>
void TQuerySysParam::forEachMatch(std::string_view param, std::string_view orderCode, Visit visit) {
  if (!Results.active() || Results.isEmpty()) return;
  const std::string wantedParam = platform::Trim(param), wantedOrder = platform::Trim(orderCode);
  try {
    // Starting from the first row each time lets several lookups run on one reply, whatever row
    // the last one stopped at.
    for (Results.first(); !Results.eof(); Results.next()) {
      if (platform::Trim(Results.text("OrderCode")) == wantedOrder &&
          platform::sameTextAscii(platform::Trim(Results.text("Param")), wantedParam)) {
        if (!visit(platform::Trim(Results.text("ProRet")))) return;
      }
    }
  } catch (const std::exception&) {
    // A row that cannot be read ends the search with what was found so far.
  }
}

// Returning false from the visitor ends the walk at the first match. An empty result can mean no
// match, no rows or a row whose ProRet is blank; the caller cannot tell these apart.
std::string TQuerySysParam::GetParamValue(std::string_view param, std::string_view orderCode) {
  std::string found;
  forEachMatch(param, orderCode, [&](std::string value) {
    found = std::move(value);
    return false;
  });
  return found;
}

void TQuerySysParam::GetParamFlag(std::string_view param, std::string_view orderCode, std::string& value, bool& flag) {
  value = "1";
  forEachMatch(param, orderCode, [&](std::string match) {
    value = std::move(match);
    return true;
  });
  // This asks for rows of any kind, not for matching ones. A reply without the wanted Param
  // therefore leaves value at "1" and sets flag to false, while an empty reply does not touch
  // flag. Matches "1" and then "0" give true; in the opposite order they give false.
  if (Results.active() && !Results.isEmpty()) flag = value == "0";
}

TQueryCardMoeny::TQueryCardMoeny() : TBankRequest(kCardMoney) {}

TBuyBalanceRate::TBuyBalanceRate() : TBankRequest(kBuyBalanceRate) {}

// Any Kind but 0 is sent as 90009.
std::string_view TBuyBalanceRate::Code() const { return Kind == 0 ? "90008" : "90009"; }

TQueryRateMore::TQueryRateMore() : TBankRequest(kRateMore) {}

TQueryIOCommValue::TQueryIOCommValue() : TBankRequest(kIOCommValue) {}

// Writes two digits from head::SubCode on: "11" asks for the fee of a transfer in, "10" for one
// out. Direction must be set before the head is built.
void TQueryIOCommValue::AdjustHead(BankMsgHead& head) const {
  head[head::SubCode] = '1';
  head[head::SubCode + 1] = Direction == 1 ? '1' : '0';
}

std::string TQueryIOCommValue::GetFeeText() {
  try {
    if (!Results.active() || Results.isEmpty()) return "0";
    Results.first();
    // A ProRet of "250" gives "2.50" and a blank one "0". Text that is no number makes
    // FormatMoneyText throw, which the handler below turns into "0" as well.
    return FormatMoneyText(Results.text("ProRet"));
  } catch (const std::exception&) {
    return "0";
  }
}

TQueryMarketMoney::TQueryMarketMoney() : TBankRequest(kMarketMoney) {}
TQueryWebUrl::TQueryWebUrl() : TBankRequest(kWebUrl) {}
TInMoneyApply::TInMoneyApply() : TBankRequest(kInMoneyApply) {}
TInMoneyApplyQuery::TInMoneyApplyQuery() : TBankRequest(kInMoneyApplyQuery) {}
TQueryCashgateState::TQueryCashgateState() : TBankRequest(kCashgateState) {}

TGetSqlDataSet::TGetSqlDataSet() : TBankRequest(kSqlDataSet) {}

// Passes the member Data as the place for the reply packet, so the caller finds it there once
// Execute has returned.
bool TGetSqlDataSet::Exchange(BankMsgHead& head, const std::string& body) { return SendData(head, body, Data); }

TTraderSign::TTraderSign() : TBankRequest(kTraderSign) {}

// Uses the same SendData call as TGetSqlDataSet, but the packet goes into a local that ends with
// this method.
bool TTraderSign::Exchange(BankMsgHead& head, const std::string& body) {
  std::optional<std::string> discarded;
  return SendData(head, body, discarded);
}

}  // namespace cashgate
