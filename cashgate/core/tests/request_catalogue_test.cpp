// Every request of the catalogue against the fund server: what the server
// received, and what the request made of the reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cashgate/core/requests.h"
#include "cashgate/core/tests/bank_test_support.h"
#include "platform/data/data_set.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/fund_server.h"

namespace cashgate {
namespace {

using testbed::FundAction;
using testbed::FundRequest;

// gtest builds this fixture afresh for each TEST_F, so no test sees the requests, scripts or
// faults of another. The bank unit lives outside the fixture, which is why SetUp ties it to this
// test's server and TearDown unties it again.
class RequestCatalogue : public ::testing::Test {
 protected:
  // The port is read from the running server, so it can't be a constant. A request that leaves its
  // Paras alone, as in the transfer and SQL failure tests, still reaches this server because of
  // this call.
  void SetUp() override { testing::resetUnit(server.port()); }
  // gtest calls TearDown before it destroys the members, so the client drops its connection while
  // the server still exists. Without it the unit's client would outlast the server it is connected
  // to.
  void TearDown() override { bankUnit().MoneyClient.Disconnect(); }

  // Scripts a text reply with one column, Col, and one row, ok. The reply takes its code from the
  // request received, so it always matches what was asked. EveryRequestSendsItsFields looks for
  // the ok to see that the row arrived in Results.
  void answerRows(const std::string& code) {
    server.script(code, [](const FundRequest& r) {
      return std::vector{FundAction::send(testbed::textPacket(r.code, {"Col"}, {{"ok"}}))};
    });
  }
  // The counterpart for a request that keeps its reply as one piece in Data instead of as rows.
  // The tests here use it for code 80003 alone.
  void answerBinary(const std::string& code) {
    server.script(code, [](const FundRequest& r) {
      return std::vector{FundAction::send(testbed::binaryPacket(r.code, "chunk", true))};
    });
  }

  // Declared before the server, so the folder is built first and destroyed last.
  testing::BankFolder bank;
  testbed::FundServer server;
};

// Unused parts of the head are blanks, not zero bytes, and their widths count in the comparison.
std::string blanks(size_t n) { return std::string(n, ' '); }

// A request head as the fund server must receive it, from its variable parts.
std::string head(const char* code, const char* subCode, const char* bodyLength, const char* bankId, char fieldCount) {
  // The parts add up to a fixed 100 bytes, provided the caller passes 5 characters of code, 2 of
  // sub-code, 5 of body length and 3 of bank id, already filled with blanks. The field count is
  // one raw byte and not a digit: 11 fields are '\x0b'.
  return std::string(code) + subCode + "20" + blanks(32) + bodyLength + "NN" + bankId + blanks(5) + fieldCount +
         "1   " + blanks(14) + "2" + blanks(24);
}

// Compares whole frames byte by byte, so a shifted blank or a wrong length shows even where the
// server would still read the fields. The dates and times in the bodies are fixed texts and rely
// on the test clock reading 2026-03-09 14:05:07.
TEST_F(RequestCatalogue, GoldenBytesOfEachRequestShape) {
  answerRows("90001");
  answerRows("90004");
  answerRows("70002");
  answerBinary("80003");
  const struct Case {
    const char* what;
    std::function<std::unique_ptr<TBankRequest>()> make;
    std::string prefix, head, body;
  } cases[] = {
      {"login: its own connection, trader and password from the settings",
       [] {
         // The body lists all names first and then all values in the same order, each ended by \b.
         // Here the names take 45 bytes and the values 28, which gives the 73 in the head.
         auto r = std::make_unique<TBankLogin>();
         r->Paras.TraderID = "T001";
         r->Paras.Password = "123456";
         return r;
       },
       "173 20", head("90001", "  ", "73   ", "   ", '\x04'),
       "CustTradeID\bCustMoneyPwd\bTradeDate\bTradeTime\bT001\b123456\b20260309\b140507\b"},
      {"transfer in: bank id clipped to three, a GBK value counted in bytes",
       [] {
         // The Memo is four bytes in GBK and six in UTF-8. The body length of 173 holds only if
         // the text is converted before it is counted; counting the UTF-8 text would give 175.
         // CustBankPass is never set, yet its empty value still sends a \b, so names and values
         // stay in step.
         auto r = std::make_unique<TCashgate>();
         r->Direction = 1;
         r->BankID = "ICBC";
         r->SetValue("CustBankAcctNo", "6222001");
         r->SetValue("CustTradeID", "T001");
         r->SetValue("CustMoneyPwd", "123456");
         r->SetValue("ChangeMoney", "10000");
         r->SetValue("Memo", "工资");
         return r;
       },
       "273 20", head("90004", "  ", "173  ", "ICB", '\x0b'),
       "CustBankAcctNo\bCustTradeID\bCustBankPass\bCustMoneyPwd\bBusinType\bMoneySty\bMoneyType\bChangeMoney\bMemo\b"
       "TradeDate\bTradeTime\b6222001\bT001\b\b123456\b0\b0\b0\b10000\b\xb9\xa4\xd7\xca\b20260309\b140507\b"},
      {"system parameters: the sub-code the window sets, blank-filled",
       [] {
         // One character of sub-code is filled to two, "0 ". The password and Memo are left unset
         // and go out as two bare \b after T001.
         auto r = std::make_unique<TQuerySysParam>();
         r->SubCode = "0";
         r->BankID = "B01";
         r->SetValue("CustTradeID", "T001");
         return r;
       },
       "173 20", head("70002", "0 ", "73   ", "B01", '\x05'),
       "CustTradeID\bCustMoneyPwd\bMemo\bTradeDate\bTradeTime\bT001\b\b\b20260309\b140507\b"},
      {"head fields cut at a character: never half of one",
       [] {
         // In GBK each Chinese character takes two bytes, so "1中" is three bytes for a field of
         // two and "AB工" is four for a field of three. The character that does not fit is dropped
         // whole and a blank takes its place: "1 " and "AB ".
         auto r = std::make_unique<TQuerySysParam>();
         r->SubCode = "1中";
         r->BankID = "AB工";
         r->SetValue("CustTradeID", "T001");
         return r;
       },
       "173 20", head("70002", "1 ", "73   ", "AB ", '\x05'),
       "CustTradeID\bCustMoneyPwd\bMemo\bTradeDate\bTradeTime\bT001\b\b\b20260309\b140507\b"},
      {"fee: the sub-code is replaced after the head is built",
       [] {
         // The "0" set here does not reach the server: with Direction 1 the frame carries "11".
         // EveryRequestSendsItsFields has the other case, where the default direction gives "10".
         // Memo carries the amount the fee is asked for.
         auto r = std::make_unique<TQueryIOCommValue>();
         r->SubCode = "0";
         r->Direction = 1;
         r->SetValue("Memo", "5000");
         return r;
       },
       "173 20", head("70002", "11", "73   ", "   ", '\x05'),
       "CustTradeID\bCustMoneyPwd\bMemo\bTradeDate\bTradeTime\b\b\b5000\b20260309\b140507\b"},
      {"SQL data set: the binary reply path",
       [] {
         // This request has no trader or password field, so its four fields are the two set here
         // and the date and time. Names of 33 bytes and values of 37 make the 70 in the head.
         auto r = std::make_unique<TGetSqlDataSet>();
         r->SetValue("AccDB", "Bank");
         r->SetValue("SqlStr", "select * from T");
         return r;
       },
       "170 20", head("80003", "  ", "70   ", "   ", '\x04'),
       "AccDB\bSqlStr\bTradeDate\bTradeTime\bBank\bselect * from T\b20260309\b140507\b"},
  };
  // Failures inside the loop are EXPECTs, so one wrong shape does not hide the results of those
  // after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = c.make();
    // The port is set on every request because the login connects by its own Paras, as
    // LoginConnectsToItsServerAndSetsTheSession shows.
    request->Paras.Port = server.port();
    EXPECT_TRUE(request->Execute()) << request->Message;
    // The number at the start of the prefix is the length of head and body together, without the
    // prefix itself: 100 + 73 gives "173 ", 100 + 173 gives "273 ". A change to a body therefore
    // needs new numbers both here and in the head.
    EXPECT_EQ(server.requests().back().frame, c.prefix + c.head + c.body);
  }
  // A fault noted by the server for any of the cases fails the test here, even if the bytes
  // matched.
  EXPECT_TRUE(server.faults().empty());
}

// A field as "Name" (sent empty) or "Name=value" (what the request sends untouched).
struct SentField {
  // Splits at the first '=', so a value may itself hold one: "MoneyType=0" becomes MoneyType and
  // 0. Without '=' the whole text is the name and value stays empty. The constructor is not
  // explicit, so that a braced list of plain texts can fill the fields vector.
  SentField(const char* text) {  // NOLINT: the table lists fields as texts
    const std::string_view field(text);
    const size_t equals = field.find('=');
    name = field.substr(0, equals);
    if (equals != std::string_view::npos) value = field.substr(equals + 1);
  }
  std::string name, value;
};

// Checks the names, the order and the default values of the fields, where the golden test checks
// the frame. A new request type needs a row here and, if its code is new, an entry in the scripted
// codes below the table.
TEST_F(RequestCatalogue, EveryRequestSendsItsFields) {
  // Field lists, defaults and codes as the fund server expects them. The
  // trader is set to T001 and the clock reads 2026-03-09 14:05:07.
  const struct Case {
    // A function and not a ready object, so each request is built inside the loop, after the
    // fixture has set up the unit, and is gone before the next one starts.
    std::function<std::unique_ptr<TBankRequest>()> make;
    const char* code;
    const char* subCode;
    // The order counts: the vectors are compared element by element, and Memo, for one, stands
    // before the date in most requests but last in 50003.
    std::vector<SentField> fields;
  } cases[] = {
      {[] { return std::make_unique<TBankLogin>(); }, "90001", "  ",
       {"CustTradeID=T001", "CustMoneyPwd", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryTransferMore>(); }, "90002", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustMoneyPwd", "MoneyType=0", "Memo", "TradeDate=20260309",
        "TradeTime=140507"}},
      {[] { return std::make_unique<TModifyMoneyPassWord>(); }, "90003", "  ",
       {"CustTradeID=T001", "CustMoneyPwd", "NCustMoneyPwd", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { auto r = std::make_unique<TCashgate>(); r->Direction = 1; return r; }, "90004", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType=0", "MoneySty=0",
        "MoneyType=0", "ChangeMoney", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TCashgate>(); }, "90005", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType=0", "MoneySty=0",
        "MoneyType=0", "ChangeMoney", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryBankMoney>(); }, "50015", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "BusinType=0", "MoneyType=0", "Memo",
        "TradeDate=20260309", "TradeTime=140507", "QueryDate=20260309"}},
      {[] { auto r = std::make_unique<TQuerySysParam>(); r->SubCode = "0"; return r; }, "70002", "0 ",
       {"CustTradeID=T001", "CustMoneyPwd", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryCardMoeny>(); }, "90006", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType=0", "MoneySty=0",
        "MoneyType=0", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TBuyBalanceRate>(); }, "90008", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType=1", "MoneySty=0",
        "BaseMoneyType=1", "ChangeMoney", "MoneyType=0", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { auto r = std::make_unique<TBuyBalanceRate>(); r->Kind = 1; return r; }, "90009", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType=1", "MoneySty=0",
        "BaseMoneyType=1", "ChangeMoney", "MoneyType=0", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryRateMore>(); }, "90010", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustMoneyPwd", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { auto r = std::make_unique<TQueryIOCommValue>(); r->SubCode = "0"; r->Direction = 1; return r; }, "70002",
       "11", {"CustTradeID=T001", "CustMoneyPwd", "Memo=0", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryIOCommValue>(); }, "70002", "10",
       {"CustTradeID=T001", "CustMoneyPwd", "Memo=0", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryMarketMoney>(); }, "90011", "  ",
       {"CustTradeID=T001", "CustMoneyPwd", "BusinType=0", "MoneySty=0", "MoneyType=0", "Memo", "TradeDate=20260309",
        "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryWebUrl>(); }, "90012", "  ",
       {"CustTradeID=T001", "ChangeMoney", "Sign", "TradeType", "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TInMoneyApply>(); }, "90013", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType=0", "MoneySty=0",
        "MoneyType=0", "ChangeMoney", "InOutStart", "RelName", "RelDate", "RelBankName", "RelAccount", "IP", "Memo",
        "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TInMoneyApplyQuery>(); }, "90014", "  ",
       {"CustBankAcctNo", "CustTradeID=T001", "CustMoneyPwd", "MoneyType=0", "Memo", "TradeDate=20260309",
        "TradeTime=140507"}},
      {[] { return std::make_unique<TQueryCashgateState>(); }, "90015", "  ",
       {"CompWaterID", "TradeType", "CustTradeID=T001", "BusinType=0", "MoneySty=0", "MoneyType=0", "ChangeMoney=0",
        "Memo", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { return std::make_unique<TGetSqlDataSet>(); }, "80003", "  ",
       {"AccDB", "SqlStr", "TradeDate=20260309", "TradeTime=140507"}},
      {[] { auto r = std::make_unique<TTraderSign>(); r->SubCode = "00"; return r; }, "50003", "00",
       {"CompId", "SubCompId", "CustBankAcctNo", "AcctType", "AccBankName", "BankAddress", "FirmBankNo",
        "CustTradeID=T001", "CustBankPass", "CustMoneyPwd", "BusinType", "MoneySty", "MoneyType", "ChangeMoney",
        "FirmName", "CustOpenType", "CardIDType", "CardID", "TelNo", "FaxNo", "MoveTel", "PostCode", "CustAddress",
        "Email", "Nationality", "Sign", "BankSubId", "Area", "RelBankID", "RelName", "RelCardIDType", "RelCardID",
        "PreCheckDate", "BankIDIn", "BranchBank", "SubBranchBank", "Province", "City", "CompBankAcctNo",
        "TradeDate=20260309", "TradeTime=140507", "Memo"}},
  };
  // Each code needs its script before the first request goes out. One script serves every case
  // with its code; 70002 answers three of them.
  for (const char* code : {"90001", "90002", "90003", "90004", "90005", "50015", "70002", "90006", "90008", "90009",
                           "90010", "90011", "90012", "90013", "90014", "90015", "50003"}) {
    answerRows(code);
  }
  answerBinary("80003");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const size_t before = server.requests().size();
    auto request = c.make();
    request->Paras.Port = server.port();
    request->BankID = "B01";
    request->Paras.TraderID = "T001";
    // The SQL data set has no CustTradeID among its fields, so it is left out. The std::string
    // makes this a comparison of texts; two const char* would compare addresses.
    if (c.code != std::string("80003")) request->SetValue("CustTradeID", "T001");
    EXPECT_TRUE(request->Execute()) << request->Message;
    // auto makes this a copy of the list, so the reference got stays valid whatever the server
    // records afterwards.
    const auto received = server.requests();
    // One Execute must send exactly one request. This is an ASSERT because the checks below read
    // the last element, which would otherwise belong to an earlier case.
    ASSERT_EQ(received.size(), before + 1);
    const FundRequest& got = received.back();
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(got.subCode, c.subCode);
    EXPECT_EQ(got.bankId, "B01");
    // The count byte from the head is held against the table, apart from the names that were
    // parsed. The longest list, 50003, has 42 fields.
    EXPECT_EQ(static_cast<size_t>(got.fieldCount), c.fields.size());
    std::vector<std::string> names, values;
    for (const SentField& field : c.fields) {
      names.push_back(field.name);
      values.push_back(field.value);
    }
    EXPECT_EQ(got.names, names);
    EXPECT_EQ(got.values, values);
    // The two kinds of reply end up in different places: the binary one in Data, the text one as a
    // row in Results. The cast to a reference throws if the case built another type, so a wrong
    // table row can't pass unnoticed.
    if (c.code == std::string("80003")) {
      EXPECT_EQ(dynamic_cast<TGetSqlDataSet&>(*request).Data, "chunk");
    } else {
      EXPECT_EQ(request->Results.text("Col"), "ok");
    }
  }
  EXPECT_TRUE(server.faults().empty());
}

// Covers what a login does beyond sending its fields: it resets the session key, connects by its
// own Paras and, once it succeeds, leaves them in the unit's LoginInfo.
TEST_F(RequestCatalogue, LoginConnectsToItsServerAndSetsTheSession) {
  answerRows("90001");
  // Emptied first, so that the trader and port found below can only have come from this login.
  bankUnit().LoginInfo = {};
  bankUnit().SessionKey = "other";
  testing::RecordingOwner owner;
  // Building the login object is enough to put the session key back to its initial value; the
  // check comes before Execute to show that. Creating a TBankLogin therefore already touches the
  // shared unit.
  TBankLogin login;
  EXPECT_EQ(bankUnit().SessionKey, kInitialSessionKey);
  login.OwnerWnd = &owner;
  login.Paras.Host = "127.0.0.1";
  login.Paras.Port = server.port();
  login.Paras.TraderID = "T009";
  login.Paras.Password = "123456";
  ASSERT_TRUE(login.Execute()) << login.Message;
  EXPECT_EQ(server.requests().back().value("CustMoneyPwd"), "123456");
  // T009 is used by no other test here, so a trader left over from elsewhere would not match.
  EXPECT_EQ(bankUnit().LoginInfo.TraderID, "T009");
  EXPECT_EQ(bankUnit().LoginInfo.Port, server.port());
  EXPECT_EQ(owner.messages.back().text, "登录成功");  // not quiet
  // The connected message names the login's server, not the session before it.
  EXPECT_EQ(owner.messages.front(), (testing::OwnerRecord{"已连接127.0.0.1:" + std::to_string(server.port()), 0}));

  // The second login shares the owner, so its messages are added after those of the first and
  // back() is the latest one.
  TBankLogin refused;
  refused.OwnerWnd = &owner;
  refused.Paras.Port = 1;  // nothing listens there
  EXPECT_FALSE(refused.Execute());
  // Execute reports a failed connection by returning false with the reason in Message, and the
  // owner gets it at level 2, against level 0 for the connected message above.
  EXPECT_EQ(refused.Message, "连接失败:");
  EXPECT_EQ(owner.messages.back().level, 2);
}

// Direction chooses both the code and the label: 1 sends 90004 and is called 入金, 0 sends 90005 and
// is called 出金. Both codes are scripted, so a wrong choice shows in the label and not as a missing
// reply.
TEST_F(RequestCatalogue, TransferLabelFollowsTheDirection) {
  answerRows("90004");
  answerRows("90005");
  for (uint8_t direction : {0, 1}) {
    TCashgate transfer;
    transfer.Direction = direction;
    ASSERT_TRUE(transfer.Execute());
    EXPECT_EQ(transfer.OperationName, direction == 1 ? "入金" : "出金");
    // The success text is built from the label, so the two can't be checked apart from each other:
    // direction 1 gives "入金成功".
    EXPECT_EQ(transfer.Message, transfer.OperationName + "成功");
  }
}

// An error reply must leave Data without a value, which a caller can tell from an empty result.
// The server's code goes to ReturnCode, and Message joins code and text with " : ".
TEST_F(RequestCatalogue, SqlDataSetFailureLeavesNoData) {
  server.script("80003", [](const FundRequest& r) {
    return std::vector{FundAction::send(testbed::errorPacket(r.code, "30001", "bad sql"))};
  });
  TGetSqlDataSet sql;
  sql.SetValue("SqlStr", "select");
  EXPECT_FALSE(sql.Execute());
  EXPECT_FALSE(sql.Data.has_value());
  EXPECT_EQ(sql.ReturnCode, "30001");
  EXPECT_EQ(sql.Message, "30001 : bad sql");
}

}  // namespace
}  // namespace cashgate
