/*
 * Registers one script per request code on the given fund server, each turning a request into a
 * table of rows or a refusal. The scripts share one Ledger, so a transfer made through 90004 or
 * 90005 shows up in the details of 90002 and in the balance of 90011, and a deposit application
 * filed through 90013 is listed by 90014. The other answers are fixed or echo request fields. Text
 * stays UTF-8 in this code: it becomes GBK only as an answer is built, and request texts that the
 * ledger keeps are converted back first.
 */
#include "testbed/fund/transfer_answers.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/gbk.h"
#include "testbed/fund/fund_packets.h"

namespace testbed {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// What the transfers of one server changed: the market balance and the details.
struct Ledger {
  // Guards the fields below. A script that reads or changes them holds it until its answer is
  // built.
  std::mutex mutex;
  // That is 123456.78 yuan. The seeded details are not counted into it or taken from it.
  long long balance = 12345678;  // hundredths
  // Shared by transfers and deposit applications, so a number is used once across both: after
  // transfer C0001001, an application filed next becomes A0001002.
  int nextWater = 1001;
  // Values stand in the order of kDetailColumns, and amounts are in hundredths. Rows added later
  // must keep that order, because values and column names are matched by position.
  Rows details{
      {"C0000901", "B8801", "6222020200012345678", "1", "500000", "20261201", "093015", "1", "0", "工资入金"},
      {"C0000902", "B8802", "6222020200012345678", "0", "120050", "20261203", "141206", "1", "0", ""},
      {"C0000903", "", "6227000012340009876", "1", "2500", "20261210", "101500", "0", "0", "待银行确认"},
  };
  Rows applications{
      {"A0000301", "1", "2", "880000", "张三", "招商银行", "6214830000001111", "20261208", "0"},
  };
};

const std::vector<std::string> kDetailColumns{"CompWaterID", "BankWaterID", "CustBankAcctNo", "TradeType",
                                              "ChangeMoney", "TradeDate",   "TradeTime",      "WaterState",
                                              "MoneyType",   "Memo"};
const std::vector<std::string> kApplicationColumns{"CompWaterID", "TradeType", "InOutStart",  "ChangeMoney", "RelName",
                                                   "RelBankName", "RelAccount", "RelDate", "CheckState"};

// Converts a copy, so the ledger's own rows stay UTF-8 and can be sent again without being
// converted twice.
Rows gbk(const Rows& rows) {
  Rows out;
  for (const auto& row : rows) {
    out.emplace_back();
    for (const std::string& value : row) out.back().push_back(platform::toGbk(value));
  }
  return out;
}

std::vector<FundAction> rows(const std::string& code, const std::vector<std::string>& columns, const Rows& values) {
  return {FundAction::send(textPacket(code, columns, gbk(values)))};
}

std::vector<FundAction> refusal(const std::string& code, const std::string& returnCode, const std::string& message) {
  return {FundAction::send(errorPacket(code, returnCode, platform::toGbk(message)))};
}

// The one-row answer of requests that report success with a serial number; the number may be
// empty, as for a password change.
std::vector<FundAction> done(const std::string& code, const std::string& water) {
  return rows(code, {"CompWaterID"}, {{water}});
}

// The system parameters of every bank: OrderCode, Param, ProRet.
const Rows& systemParameters() {
  // In the flag rows "0" allows and "1" denies. A PASSWORD row instead lists, separated by commas,
  // the requests that ask for the bank's password: two for bank 002, none for 999.
  static const Rows params{
      {"001", "50005", "0"},      {"001", "50006", "0"},  {"001", "50015", "0"},      {"001", "50017", "0"},
      {"001", "90011", "0"},      {"001", "90013", "0"},  {"001", "90015", "0"},      {"001", "IFRATE", "0"},
      {"001", "UNIONPAYIN", "0"}, {"001", "UNIONPAYOUT", "1"}, {"001", "PASSWORD", "50015"},
      {"002", "50005", "0"},      {"002", "50006", "0"},  {"002", "50015", "1"},      {"002", "50017", "0"},
      {"002", "90011", "0"},      {"002", "90013", "0"},  {"002", "90015", "0"},      {"002", "IFRATE", "1"},
      {"002", "UNIONPAYIN", "0"}, {"002", "UNIONPAYOUT", "1"}, {"002", "PASSWORD", "50005,50017"},
      {"999", "90008", "0"},      {"999", "90009", "0"},  {"999", "PASSWORD", ""},
  };
  return params;
}

// Amounts go out as whole hundredths without a decimal point, so 2.50 yuan is "250".
std::string text(long long hundredths) { return std::to_string(hundredths); }

}  // namespace

void answerTransfers(FundServer& server, const std::string& bankPage) {
  // The scripts hold shared copies, which keep the ledger alive after this function returns.
  // Another call starts with a fresh ledger.
  auto ledger = std::make_shared<Ledger>();
  // Every answer goes through here: a Memo of "error" is refused whatever the request.
  auto answer = [&server](const std::string& code, FundScript script) {
    // The code and the script are captured by copy because they are used when a request arrives,
    // after the locals here are gone.
    server.script(code, [code, script](const FundRequest& request) {
      // Checked before the script runs, so a refused transfer leaves the ledger untouched. The raw
      // GBK value can be compared directly because ASCII letters have the same bytes in GBK.
      if (request.value("Memo") == "error") return refusal(code, "10099", "按要求拒绝: " + code);
      return script(request);
    });
  };

  answer("70002", [](const FundRequest& request) {
    // One code serves two questions, told apart by the sub-code. Any sub-code not starting with
    // "1" gets the whole table, whichever bank is asked about.
    if (request.subCode.starts_with("1")) return rows("70002", {"ProRet"}, {{"250"}});
    return rows("70002", {"OrderCode", "Param", "ProRet"}, systemParameters());
  });
  answer("90002", [ledger](const FundRequest&) {
    std::lock_guard lock(ledger->mutex);
    return rows("90002", kDetailColumns, ledger->details);
  });
  answer("90003", [](const FundRequest& request) {
    // Any other old password is accepted and nothing is stored, so the same request succeeds
    // again.
    if (request.value("CustMoneyPwd") == "000000") return refusal("90003", "10002", "原资金密码错误");
    return done("90003", "");
  });
  for (const char* code : {"90004", "90005"}) {
    // The loop's character pointer is copied into a string, which makes the comparison with
    // "90004" below one of text and not of addresses.
    answer(code, [ledger, code = std::string(code)](const FundRequest& request) {
      const long long amount = std::atoll(request.value("ChangeMoney").c_str());
      const bool in = code == "90004";
      // One lock spans the check, the new balance, the number and the row. Otherwise two
      // withdrawals could both pass against the same balance.
      std::lock_guard lock(ledger->mutex);
      // Only withdrawals are limited, and one equal to the balance still passes and leaves 0. From
      // the opening balance, a withdrawal of 345678 leaves 12000000.
      if (!in && amount > ledger->balance) return refusal(code, "20001", "可用资金不足");
      ledger->balance += in ? amount : -amount;
      const std::string water = "C000" + std::to_string(ledger->nextWater++);
      // The bank's number reuses the digits after "C000": C0001001 gives B91001. The memo is
      // turned into UTF-8 because rows() converts it to GBK again when the details are sent.
      ledger->details.push_back({water, "B9" + water.substr(4), request.value("CustBankAcctNo"), in ? "1" : "0",
                                 text(amount), request.value("TradeDate"), request.value("TradeTime"), "1", "0",
                                 platform::fromGbk(request.value("Memo"))});
      return done(code, water);
    });
  }
  // Fixed figures that add up: 50000000 usable and 6780000 frozen make 56780000. They do not
  // follow the transfers.
  answer("50015", [](const FundRequest& request) {
    return rows("50015", {"CustBankAcctNo", "MoneyType", "Balance", "UseBalance", "FrozenBalance", "QueryDate"},
                {{request.value("CustBankAcctNo"), "0", "56780000", "50000000", "6780000", request.value("QueryDate")}});
  });
  answer("90006", [](const FundRequest& request) {
    return rows("90006", {"CustBankAcctNo", "MoneyType", "Balance", "UseBalance"},
                {{request.value("CustBankAcctNo"), "0", "8800050", "8800050"}});
  });
  answer("90011", [ledger](const FundRequest& request) {
    std::lock_guard lock(ledger->mutex);
    // The frozen part is a constant 300000, so the opening balance of 12345678 shows 12045678 as
    // usable and as available for withdrawal.
    return rows("90011", {"CustTradeID", "MoneyType", "Balance", "UseBalance", "FrozenBalance", "OutBalance"},
                {{request.value("CustTradeID"), "0", text(ledger->balance), text(ledger->balance - 300000), "300000",
                  text(ledger->balance - 300000)}});
  });
  // Both exchange requests return the same number and leave the ledger as it is. Capturing the
  // bare pointer is enough here, since it points to a string literal.
  for (const char* code : {"90008", "90009"}) answer(code, [code](const FundRequest&) { return done(code, "R0000501"); });
  // RateMoney is ChangeMoney times Rate, so 100000 at 7.1250 gives 712500 and 50000 at 7.0980
  // gives 354900. Keep the three in step when changing a row.
  answer("90010", [](const FundRequest&) {
    return rows("90010",
                {"CompWaterID", "TradeType", "BaseMoneyType", "MoneyType", "ChangeMoney", "Rate", "RateMoney",
                 "TradeDate", "DealState"},
                {{"R0000401", "0", "1", "0", "100000", "7.1250", "712500", "20261205", "1"},
                 {"R0000402", "1", "1", "0", "50000", "7.0980", "354900", "20261209", "0"}});
  });
  answer("90012", [bankPage](const FundRequest& request) {
    const std::string query = "?trader=" + request.value("CustTradeID") + "&amount=" + request.value("ChangeMoney") +
                              "&type=" + request.value("TradeType");
    // Any Sign other than "1", a missing one included, leads to the web page. With Sign "1",
    // trader T1, amount 500 and type 1, the path is /unionpay?trader=T1&amount=500&type=1.
    const std::string page = request.value("Sign") == "1" ? "/unionpay" + query : "/netbank" + query;
    return rows("90012", {"URL"}, {{bankPage + page}});
  });
  answer("90013", [ledger](const FundRequest& request) {
    std::lock_guard lock(ledger->mutex);
    const std::string water = "A000" + std::to_string(ledger->nextWater++);
    // An application is only recorded, with trade type "1" and check state "0"; the balance does
    // not change. The name and bank are stored as UTF-8 for the same reason as a transfer's memo.
    ledger->applications.push_back({water, "1", request.value("InOutStart"), request.value("ChangeMoney"),
                                    platform::fromGbk(request.value("RelName")),
                                    platform::fromGbk(request.value("RelBankName")), request.value("RelAccount"),
                                    request.value("RelDate"), "0"});
    return done("90013", water);
  });
  answer("90014", [ledger](const FundRequest&) {
    std::lock_guard lock(ledger->mutex);
    return rows("90014", kApplicationColumns, ledger->applications);
  });
  answer("90015", [](const FundRequest& request) {
    // A transfer the bank has not answered yet has a state the site did not name.
    const bool open = request.value("CompWaterID") == "C0000903";
    // Every other number, even one that was never issued, gets bank number B8801 and state "1".
    return rows("90015", {"BankWaterID", "WaterState"}, {{open ? "" : "B8801", open ? "9" : "1"}});
  });
}

}  // namespace testbed
