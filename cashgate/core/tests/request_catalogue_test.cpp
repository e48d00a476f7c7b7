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

class RequestCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { testing::resetUnit(server.port()); }
  void TearDown() override { bankUnit().MoneyClient.Disconnect(); }

  void answerRows(const std::string& code) {
    server.script(code, [](const FundRequest& r) {
      return std::vector{FundAction::send(testbed::textPacket(r.code, {"Col"}, {{"ok"}}))};
    });
  }
  void answerBinary(const std::string& code) {
    server.script(code, [](const FundRequest& r) {
      return std::vector{FundAction::send(testbed::binaryPacket(r.code, "chunk", true))};
    });
  }

  testing::BankFolder bank;
  testbed::FundServer server;
};

TEST_F(RequestCatalogue, EveryRequestSendsItsFields) {
  const struct Case {
    std::function<std::unique_ptr<TBankRequest>()> make;
    const char* code;
    const char* subCode;
    size_t count;
    std::vector<std::string> tail;
  } cases[] = {
      {[] { return std::make_unique<TBankLogin>(); }, "90001", "  ", 4, {"CustMoneyPwd", "TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryTransferMore>(); }, "90002", "  ", 7, {"Memo", "TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TModifyMoneyPassWord>(); }, "90003", "  ", 5, {"NCustMoneyPwd", "TradeDate", "TradeTime"}},
      {[] { auto r = std::make_unique<TCashgate>(); r->Direction = 1; return r; }, "90004", "  ", 11, {"ChangeMoney", "Memo", "TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TCashgate>(); }, "90005", "  ", 11, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryBankMoney>(); }, "50015", "  ", 9, {"TradeDate", "TradeTime", "QueryDate"}},
      {[] { auto r = std::make_unique<TQuerySysParam>(); r->SubCode = "0"; return r; }, "70002", "0 ", 5, {"Memo", "TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryCardMoeny>(); }, "90006", "  ", 10, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TBuyBalanceRate>(); }, "90008", "  ", 12, {"BaseMoneyType", "ChangeMoney", "MoneyType", "Memo", "TradeDate", "TradeTime"}},
      {[] { auto r = std::make_unique<TBuyBalanceRate>(); r->Kind = 1; return r; }, "90009", "  ", 12, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryRateMore>(); }, "90010", "  ", 6, {"TradeDate", "TradeTime"}},
      {[] { auto r = std::make_unique<TQueryIOCommValue>(); r->SubCode = "0"; r->Direction = 1; return r; }, "70002", "11", 5, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryIOCommValue>(); }, "70002", "10", 5, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryMarketMoney>(); }, "90011", "  ", 8, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryWebUrl>(); }, "90012", "  ", 7, {"Sign", "TradeType", "Memo", "TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TInMoneyApply>(); }, "90013", "  ", 17, {"RelAccount", "IP", "Memo", "TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TInMoneyApplyQuery>(); }, "90014", "  ", 7, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TQueryCashgateState>(); }, "90015", "  ", 10, {"TradeDate", "TradeTime"}},
      {[] { return std::make_unique<TGetSqlDataSet>(); }, "80003", "  ", 4, {"SqlStr", "TradeDate", "TradeTime"}},
      {[] { auto r = std::make_unique<TTraderSign>(); r->SubCode = "00"; return r; }, "50003", "00", 42, {"CompBankAcctNo", "TradeDate", "TradeTime", "Memo"}},
  };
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
    const auto names = request->FieldNames();
    const bool hasTrader = std::find(names.begin(), names.end(), "CustTradeID") != names.end();
    if (hasTrader) request->SetValue("CustTradeID", "T001");
    EXPECT_TRUE(request->Execute()) << request->Message;
    const auto received = server.requests();
    ASSERT_EQ(received.size(), before + 1);
    const FundRequest& got = received.back();
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(got.subCode, c.subCode);
    EXPECT_EQ(got.bankId, "B01");
    EXPECT_EQ(static_cast<size_t>(got.fieldCount), c.count);
    EXPECT_EQ(got.names, request->FieldNames());
    ASSERT_EQ(got.names.size(), c.count);
    EXPECT_TRUE(std::equal(c.tail.rbegin(), c.tail.rend(), got.names.rbegin()));
    if (hasTrader) {
      EXPECT_EQ(got.value("CustTradeID"), "T001");
    }
    EXPECT_EQ(got.value("TradeDate"), "20260309");
    EXPECT_EQ(got.value("TradeTime"), "140507");
    if (c.code != std::string("80003")) {
      EXPECT_EQ(request->Results.text("Col"), "ok");
    }
  }
  EXPECT_TRUE(server.faults().empty());
}

TEST_F(RequestCatalogue, LoginConnectsToItsServerAndSetsTheSession) {
  answerRows("90001");
  bankUnit().LoginInfo = {};
  bankUnit().SessionKey = "other";
  testing::RecordingOwner owner;
  TBankLogin login;
  EXPECT_EQ(bankUnit().SessionKey, kInitialSessionKey);
  login.OwnerWnd = &owner;
  login.Paras.Host = "127.0.0.1";
  login.Paras.Port = server.port();
  login.Paras.TraderID = "T009";
  login.Paras.Password = "123456";
  ASSERT_TRUE(login.Execute()) << login.Message;
  EXPECT_EQ(server.requests().back().value("CustMoneyPwd"), "123456");
  EXPECT_EQ(bankUnit().LoginInfo.TraderID, "T009");
  EXPECT_EQ(bankUnit().LoginInfo.Port, server.port());
  EXPECT_EQ(owner.messages.back().text, "登录成功");  // not quiet

  TBankLogin refused;
  refused.OwnerWnd = &owner;
  refused.Paras.Port = 1;  // nothing listens there
  EXPECT_FALSE(refused.Execute());
  EXPECT_EQ(refused.Message, "连接失败:");
  EXPECT_EQ(owner.messages.back().level, 2);
}

TEST_F(RequestCatalogue, TransferLabelFollowsTheDirection) {
  answerRows("90004");
  answerRows("90005");
  for (uint8_t direction : {0, 1}) {
    TCashgate transfer;
    transfer.Direction = direction;
    ASSERT_TRUE(transfer.Execute());
    EXPECT_EQ(transfer.OperationName, direction == 1 ? "入金" : "出金");
    EXPECT_EQ(transfer.Message, transfer.OperationName + "成功");
  }
}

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
