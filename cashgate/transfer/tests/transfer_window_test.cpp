// The transfer window against the testbed fund server on 127.0.0.1, after a
// login as the login window makes it, driven as a trader would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "cashgate/controls/red_tab_set.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/requests.h"
#include "cashgate/core/window_messages.h"
#include "cashgate/entry/host_verify.h"
#include "cashgate/login/tests/login_test_support.h"
#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/balance_pages.h"
#include "cashgate/transfer/cashgate_window.h"
#include "cashgate/transfer/deposit_page.h"
#include "cashgate/transfer/details_page.h"
#include "cashgate/transfer/exchange_page.h"
#include "cashgate/transfer/log_page.h"
#include "cashgate/transfer/market_page.h"
#include "cashgate/transfer/password_page.h"
#include "cashgate/transfer/result_grids.h"
#include "cashgate/transfer/transfer_page.h"
#include "controls/button_edit.h"
#include "controls/combo_box.h"
#include "controls/custom_button.h"
#include "controls/kx_memo.h"
#include "platform/loop/test_main_loop.h"
#include "testbed/cashgate_caller/veto_window.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/login_answers.h"
#include "testbed/fund/transfer_answers.h"

namespace cashgate {
namespace {

using Page = TfrmCashgate::Page;

// Bank.ini beyond the message texts: operation names (they follow the
// login's), the window's lists, the transfer states, the in/out filter.
const std::string kSections =
    "Item3=转账\r\nItem10=手续费\r\n"
    "[frmCashgatetxtIO1]\r\n0=0.出金\r\n1=1.入金\r\n"
    "[frmCashgatetxtRate6]\r\n0=0.购汇\r\n1=1.结汇\r\n"
    "[WaterState]\r\n0=处理中\r\n1=成功\r\n"
    "[RTBIOKind]\r\n0=全部\r\n1=入金\r\n2=出金\r\n";

// Drives the transfer window through its widgets and checks what reaches the testbed fund server,
// which message boxes appear and which bank pages would be opened. open() writes Bank.ini, logs
// in, shows a new window and then marks the server's request list, so that sent() and sentCount()
// see later requests alone. pick() and pickOn() stand in for the bank list by filling CurBank()
// and sending the window its message. bankUnit(), CurBank() and the verify window live outside the
// fixture, so the destructor resets them. Scripts given to the fund server stay in force across
// further open() calls of a test.
class TransferWindowTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  TransferWindowTest() {
    // The veto is asked by a synchronous message, which needs the loop.
    if (!platform::mainLoopInstalled()) loop.emplace();
    testbed::answerLogins(fund, "http://127.0.0.1/sign?a=1");
    // This address is the base of the bank pages the server names in its answers; the tests expect
    // "/netbank?" and "/unionpay" behind it.
    testbed::answerTransfers(fund, "http://127.0.0.1:1");
    // Confirmation questions are answered with yes unless a test queues another answer, so a click
    // on a money button runs through to the request.
    dialogs.defaultAnswer = platform::IDYES;
  }
  ~TransferWindowTest() override {
    // The window goes first, while the bank list, the connection and CurBank() it works with are
    // still in place. The rest is state outside the fixture that the next test would otherwise
    // inherit.
    window.reset();
    SetVerifyWindow(0, "");
    bankUnit().MoneyClient.Disconnect();
    bankUnit().BankListData.close();
    CurBank() = {};
  }

  // Logs the trader in as the login window does, then shows the transfer window.
  TfrmCashgate& open(const std::string& trader, const std::string& system = "") {
    // The system text lands behind "[system]", the last section, so extra settings such as
    // "NetBank=1" must come before any section header of their own.
    return openWith(trader, testing::bankIni(kSections + "[system]\r\nTimeOut=3000\r\n" + system));
  }
  // Builds everything anew, so it can be called repeatedly in one test. The previous window is
  // destroyed here, and references to it or its pages from an earlier call must not be used
  // afterwards.
  TfrmCashgate& openWith(const std::string& trader, const std::string& bankIni) {
    window.reset();
    dialogs.clear();
    // Bank.ini has to be on disk before the login and the window, which take their texts and
    // settings from it.
    library.writeIni(bankIni);
    TBankLogin login;
    login.Paras.Host = "127.0.0.1";
    login.Paras.Port = fund.port();
    login.Paras.TraderID = trader;
    login.Paras.Password = "123456";
    // A failed login is reported but does not stop the helper, so the checks that follow it may
    // fail as well.
    EXPECT_TRUE(login.Execute());
    // The login's accounts become the shared bank list, from which the window fills its pages and
    // pick() looks up an account. This must happen before the window is created.
    bankUnit().BankListData.copyFrom(login.Results);
    // Clears the bank left by an earlier window, then keeps the login password. Pages whose bank
    // asks its own password send this one as CustMoneyPwd.
    CurBank() = {};
    CurBank().LoginPwd = "123456";
    window = std::make_unique<TfrmCashgate>();
    // The bank's pages are noted, never opened.
    window->transferPage().web = {[this](const std::string& url) { opened.push_back(url); },
                                  [this](const std::string& url) { opened.push_back(url); },
                                  [this](const std::string& url, const std::string&) { opened.push_back(url); }};
    opened.clear();
    window->SetTraderID(trader);
    window->show();
    // Lets the events queued by show() run, so that what they tell or ask still counts as part of
    // opening.
    QApplication::processEvents();
    // Boxes from the opening are set aside and the recorder emptied, so that boxes() starts with
    // the trader's first action.
    toldAtOpen = boxes();
    dialogs.clear();
    // Taken last: the login and the requests made while opening, such as the one for the
    // parameters (70002), lie before this mark.
    before = fund.requests().size();
    return *window;
  }
  // The trader picks an account of the login in the bank list.
  void pick(const std::string& bankId) {
    platform::DataSet& banks = bankUnit().BankListData;
    // The filter hides the exchange account. Without lifting it the search would not find "999".
    banks.setFiltered(false);
    // Walks the whole list. When no row has the id, CurBank() keeps its old contents and the
    // window still gets the message below.
    for (banks.first(); !banks.eof(); banks.next()) {
      if (banks.text("BankID") != bankId) continue;
      TBankInfo& bank = CurBank();
      bank.BankID = bankId;
      bank.BankName = banks.text("BankName");
      bank.CustBankAcctNo = banks.text("CustBankAcctNo");
      // The type matters with NetBank on; otherwise it is 0, the type without web transfers.
      // std::stoi throws on text that is not a number, so the column is read under that setting
      // alone.
      bank.BankType = window->Settings().NetBank ? std::stoi(banks.text("BankType")) : 0;
    }
    // Handed straight to the window's handler, so the page has taken the bank over when pick()
    // returns.
    window->handleMessage(WM_BANKMSG, kBankPicked, 0);
  }
  // The same on a page's bank-account button.
  void pickOn(Page page, const std::string& bankId) {
    // The tab is switched first because a pick goes to the page that is showing at that moment.
    window->PageControl()->setCurrentIndex(page);
    pick(bankId);
  }
  // The requests of one code sent since the window opened.
  std::vector<testbed::FundRequest> sent(const std::string& code) const {
    std::vector<testbed::FundRequest> found;
    // One copy of the list supplies both iterators, so they belong to the same container. The
    // offset holds because the list has only grown since open().
    const auto all = fund.requests();
    std::copy_if(all.begin() + static_cast<long>(before), all.end(), std::back_inserter(found),
                 [&code](const testbed::FundRequest& request) { return request.code == code; });
    return found;
  }
  // Counts requests of whatever code, which makes a zero here stronger than an empty sent() for
  // one code.
  size_t sentCount() const { return fund.requests().size() - before; }
  std::vector<std::string> boxes() const { return testing::boxes(dialogs); }
  bool tabVisible(Page page) const { return window->PageControl()->isTabVisible(page); }
  static void type(QWidget* edit, const char* text) { QTest::keyClicks(edit, text); }
  void refuse(const std::string& code, const std::string& message) {
    // The script outlives this call, so code and message are captured by value. The text travels
    // in GBK, and the window shows it behind the error number, as in "10001 : 系统参数读取失败".
    fund.script(code, [code, message](const testbed::FundRequest&) {
      return std::vector{testbed::FundAction::send(testbed::errorPacket(code, "10001", platform::toGbk(message)))};
    });
  }

  // The order of the two members matters: the scope refers to the loop, so it must be built after
  // it and released before it.
  struct InstalledLoop {
    platform::TestMainLoop loop;
    platform::ScopedMainLoop use{loop};
  };
  // Declared ahead of the other members so that it is destroyed after them. It stays empty when a
  // main loop is already installed.
  std::optional<InstalledLoop> loop;
  testing::LibraryFolder library;
  platform::RecordingDialogSeam dialogs;
  // Needs dialogs to exist first and ends before it, so the order of these two declarations must
  // stay.
  platform::ScopedDialogSeam useDialogs{dialogs};
  testbed::FundServer fund;
  std::unique_ptr<TfrmCashgate> window;
  // Length of the server's request list when the window had finished opening; sent() starts there
  // and sentCount() subtracts it.
  size_t before = 0;
  std::vector<std::string> toldAtOpen;  // the boxes shown while the window opened
  std::vector<std::string> opened;      // the bank pages the transfer page opened
};

// Passed to open() as extra lines of "[system]". The second line supplies the word in front of the
// web button's caption, as in "网银入金".
const std::string kNetBank = "NetBank=1\r\nWebIONameEX=网银\r\n";

// Opens the window for three traders, with one, two and no bank accounts. One account is taken
// over at once, two wait for a pick, and none leaves Password as the current page with the
// transfer pages hidden.
TEST_F(TransferWindowTest, OpensWithThePagesAndPermissionsOfItsAccounts) {
  // One bank (and the exchange account, which the pages never offer).
  TfrmCashgate& one = open("T0001");
  EXPECT_EQ(one.PageControl()->currentIndex(), Page::Transfer);
  for (Page page : {Page::Transfer, Page::Details, Page::Password, Page::SupervisedBalance, Page::CardBalance,
                    Page::Exchange, Page::Market, Page::Deposit, Page::Log})
    EXPECT_TRUE(tabVisible(page)) << page;
  TransferPage& transfer = one.transferPage();
  EXPECT_EQ(transfer.bank.txtBankName->text().toStdString(), "工商银行(001)");
  EXPECT_EQ(transfer.bank.txtBankNo->text().toStdString(), "6222020200012345678");
  EXPECT_EQ(transfer.bank.txtTradeNo->text().toStdString(), "T0001");
  EXPECT_EQ(one.depositPage().bank.txtBankName->text().toStdString(), "工商银行");
  EXPECT_TRUE(transfer.btnOk1->isEnabled());
  EXPECT_TRUE(transfer.txtIO1->isEnabled());
  EXPECT_TRUE(one.TBItem1()->isEnabled());
  // The count is taken with the filter on, so the exchange account is not in it; pick("999") can
  // still find that account once the filter is lifted.
  EXPECT_EQ(bankUnit().BankListData.recordCount(), 1);
  // Bank 001 asks its own password for the supervised balance only.
  EXPECT_TRUE(one.supervisedBalancePage().passwords.bankPasswordShown());
  EXPECT_FALSE(one.cardBalancePage().passwords.bankPasswordShown());

  // Two banks: nothing is taken over until the trader picks one.
  TfrmCashgate& two = open("T001");
  EXPECT_EQ(two.transferPage().bank.txtBankName->text().toStdString(), "");
  // The state query stays closed until there is a bank to ask, although the transfer page itself
  // is already visible.
  EXPECT_FALSE(two.TBItem1()->isEnabled());
  EXPECT_TRUE(tabVisible(Page::Transfer));

  // No account: only the password change, the exchange and the log remain.
  TfrmCashgate& none = open("T0000");
  EXPECT_EQ(none.PageControl()->currentIndex(), Page::Password);
  for (Page page : {Page::Transfer, Page::Details, Page::SupervisedBalance, Page::CardBalance, Page::Market, Page::Deposit})
    EXPECT_FALSE(tabVisible(page)) << page;
  EXPECT_TRUE(tabVisible(Page::Password));
  EXPECT_TRUE(tabVisible(Page::Exchange));
}

TEST_F(TransferWindowTest, SevenMoneyKindsRenameTheFirstSevenPages) {
  // Tries both sides of the limit: six names are ignored and the built-in captions stay, while
  // seven replace tabs 0 to 6. Tab 7 keeps its own caption in both runs.
  for (const int kinds : {6, 7}) {
    std::string section = "[MoneyMGKind]\r\n";
    // Yields the lines "0=页0", "1=页1" and so on, up to "5=页5" for six kinds and "6=页6" for seven.
    for (int i = 0; i < kinds; ++i) section += std::to_string(i) + "=页" + std::to_string(i) + "\r\n";
    library.writeIni(testing::bankIni(kSections + section));
    // A window of its own, without the fixture's login, since the captions depend on Bank.ini
    // alone.
    TfrmCashgate w;
    w.show();
    EXPECT_EQ(w.PageControl()->tabText(0).toStdString(), kinds == 7 ? "页0" : "出入金");
    EXPECT_EQ(w.PageControl()->tabText(6).toStdString(), kinds == 7 ? "页6" : "查询市场资金");
    EXPECT_EQ(w.PageControl()->tabText(7).toStdString(), "入金登记申请");
  }
}

TEST_F(TransferWindowTest, PermissionsStartClosedForEveryWindow) {
  open("T0001");
  // Without this check the test would prove little: the button must really have been open before
  // the second window is expected to have it closed.
  ASSERT_TRUE(window->transferPage().btnOk1->isEnabled());
  // The next window's parameters fail: nothing of the first one carries over.
  refuse("70002", "系统参数读取失败");
  // The login still succeeds here; it is the parameter request (70002) that is now refused, so the
  // window has accounts but no permissions.
  TfrmCashgate& closed = open("T0001");
  TransferPage& transfer = closed.transferPage();
  EXPECT_FALSE(transfer.btnOk1->isEnabled());
  EXPECT_FALSE(transfer.txtIO1->isEnabled());
  EXPECT_FALSE(transfer.passwords.txtMoneyPass->isEnabled());
  for (Page page : {Page::SupervisedBalance, Page::CardBalance, Page::Exchange, Page::Market, Page::Deposit})
    EXPECT_FALSE(tabVisible(page)) << page;
  EXPECT_FALSE(closed.TBItem1()->isEnabled());
}

// Follows a deposit from the typed text to the wire. The same value appears in three forms:
// "+0012.5" as typed, "1250" in the fee and transfer requests, and "12.50" in the question.
TEST_F(TransferWindowTest, ATransferInSendsTheAmountInHundredthsAndTheTypedPassword) {
  const struct {
    const char* amount;
    const char* sent;
    const char* confirmed;  // as the question shows it
  } cases[] = {{"12.34", "1234", "12.34"},
               {"0.29", "29", "0.29"},
               {"+0012.5", "1250", "12.50"},
               // Twelve digits at most: leading zeros and the point write none of them.
               {"0000000000001", "100", "1.00"},
               {"1234567890.12", "123456789012", "1234567890.12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    TransferPage& page = open("T0001").transferPage();
    page.txtIO1->setItemIndex(kIn);
    // The index is set from code, so the test calls the page's reaction itself; it adjusts the
    // buttons to the chosen direction.
    page.DirectionChanged();
    page.txtMoney1->setText(c.amount);
    type(page.passwords.txtMoneyPass, "135790");
    page.btnOk1->click();
    // The fee first (in: sub-code "11"), then the question with the fee as its last line.
    const auto fee = sent("70002");
    ASSERT_EQ(fee.size(), 1u);
    EXPECT_EQ(fee[0].subCode, "11");
    EXPECT_EQ(fee[0].value("Memo"), c.sent);
    const auto question = boxes().front();
    // Compares the end of the question, so the lines above the amount may change freely. "\r\n\r"
    // is the separator between its lines, and 2.50 is the fee the testbed server answers.
    const std::string ending = std::string("划转金额 : ") + c.confirmed + "\r\n\r手续费 : 2.50";
    EXPECT_EQ(question.substr(question.size() - ending.size()), ending);
    const auto transfers = sent("90004");
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].value("ChangeMoney"), c.sent);
    EXPECT_EQ(transfers[0].value("CustMoneyPwd"), "135790");
    EXPECT_EQ(transfers[0].value("CustBankAcctNo"), "6222020200012345678");
    EXPECT_EQ(transfers[0].bankId, "001");
    // 90004 carries transfers in and 90005 transfers out, so this shows that the direction chose
    // exactly one of them.
    EXPECT_TRUE(sent("90005").empty());
    EXPECT_EQ(page.passwords.txtMoneyPass->text(), "");
    EXPECT_EQ(page.txtMoney1->GetValue(), 0);
  }
}

// Checks that the answer to the question decides about clearing, and not the outcome at the
// server. The memo "error" makes the testbed server refuse the transfer, which has then still been
// sent once.
TEST_F(TransferWindowTest, ThePageIsClearedAfterYesWhateverTheAnswerAndNothingIsSentAfterNo) {
  const struct {
    const char* name;
    int answer;
    const char* memo;
    size_t transfers;
  } cases[] = {{"yes, done", platform::IDYES, "", 1}, {"yes, refused", platform::IDYES, "error", 1},
               {"no", platform::IDNO, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TransferPage& page = open("T0001").transferPage();
    page.txtIO1->setItemIndex(kOut);
    page.DirectionChanged();
    page.txtMoney1->setText("8");
    page.txtMemo1->setPlainText(c.memo);
    type(page.passwords.txtMoneyPass, "1357");
    // Queued before the click, because the question is asked and answered while click() is
    // running. It must also follow open(), which clears the recorder.
    dialogs.answer({c.answer});
    page.btnOk1->click();
    EXPECT_EQ(sent("90005").size(), c.transfers);
    const bool cleared = c.answer == platform::IDYES;
    // After no, the password stays, so the trader can correct the input and try again without
    // typing it anew.
    EXPECT_EQ(page.passwords.txtMoneyPass->text().isEmpty(), cleared);
    // The memo can be empty for two reasons: the page cleared it, or the case never filled it. The
    // "no" case has an empty memo, so there it is the password that shows whether the page was
    // cleared.
    EXPECT_EQ(page.txtMemo1->toPlainText().isEmpty(), cleared || !*c.memo);
  }
}

// One window serves the three cases, so page.Clear() and dialogs.clear() have to wipe input and
// boxes between them. A single box per case is expected: the first failed check ends the attempt.
TEST_F(TransferWindowTest, MissingInputIsToldAndNothingIsSent) {
  TransferPage& page = open("T0001").transferPage();
  const struct {
    const char* amount;
    const char* password;
    const char* told;
  } cases[] = {{"5", "", "请输入正确的客户资金密码!"}, {"0", "1", "划转金额不能小于或等于零!"},
               {"-3", "1", "划转金额不能小于或等于零!"}};
  for (const auto& c : cases) {
    dialogs.clear();
    page.Clear();
    page.txtMoney1->setText(c.amount);
    type(page.passwords.txtMoneyPass, c.password);
    page.btnOk1->click();
    EXPECT_EQ(boxes(), std::vector<std::string>{std::string("系统提示: ") + c.told}) << c.amount;
  }
  // Nothing of any code went out, so the checks come even before the fee is asked.
  EXPECT_EQ(sentCount(), 0u);
}

// The calling program is asked through the veto window before money is moved. With the answer
// Stop, each of the four buttons must show the text given to SetVerifyWindow and leave the server
// alone.
TEST_F(TransferWindowTest, AVetoSendsNothingFromAnyOfTheFourMoneyButtons) {
  TfrmCashgate& w = open("T0001");
  testbed::VetoWindow veto(testbed::VetoWindow::Answer::Stop);
  SetVerifyWindow(veto.handle(), "调用程序不允许");
  TransferPage& transfer = w.transferPage();
  // The first three buttons share this amount and password, while the deposit page has fields of
  // its own. Input is complete, so a warning about an empty field cannot take the veto's place.
  transfer.txtMoney1->setText("5");
  type(transfer.passwords.txtMoneyPass, "1");
  DepositPage& deposit = w.depositPage();
  deposit.txtMoney8->setText("5");
  type(deposit.passwords.txtMoneyPass, "1");
  for (TKxButton* button : {transfer.btnOk1, transfer.btnHttp, transfer.btn_UnionPayIn, deposit.btnOk8}) {
    dialogs.clear();
    // Calls the handler directly, so the check reaches it even where the button is disabled or
    // hidden for this bank.
    button->OnClick();
    EXPECT_EQ(boxes(), std::vector<std::string>{"警告: 调用程序不允许"}) << button->objectName().toStdString();
  }
  // One question for each of the four presses: no button passes the veto window by, and none asks
  // twice.
  EXPECT_EQ(veto.questions().size(), 4u);
  EXPECT_EQ(sentCount(), 0u);
}

// Covers types 0, 1 and 3. Type 0 leaves the direct button alone, type 1 sends deposits to the web
// button, and type 3 hides the direct button altogether.
TEST_F(TransferWindowTest, BankTypesDecideBetweenTheDirectAndTheWebTransfer) {
  TfrmCashgate& w = open("T001", "NetBank=1\r\nWebIONameEX=网银\r\n");
  TransferPage& page = w.transferPage();
  std::vector<std::string> opened;
  page.web.openExternal = [&](const std::string& url) { opened.push_back(url); };
  // The prefix "window " marks pages shown inside the program, so one list can tell both ways of
  // opening apart. The local list hides the fixture's member of the same name.
  page.web.showPage = [&](const std::string& url) { opened.push_back("window " + url); };

  pick("001");  // type 0: no web transfer
  EXPECT_TRUE(page.btnOk1->isVisible());
  EXPECT_FALSE(page.btnHttp->isVisible());

  pick("002");  // type 1: deposits through the bank's pages
  EXPECT_EQ(page.btnHttp->caption(), "网银入金");
  page.txtIO1->setItemIndex(kIn);
  page.DirectionChanged();
  EXPECT_FALSE(page.btnOk1->isEnabled());
  EXPECT_TRUE(page.btnHttp->isEnabled());
  page.txtMoney1->setText("5");
  page.btnHttp->click();
  const auto asked = sent("90012");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("TradeType"), "1");
  EXPECT_EQ(asked[0].value("ChangeMoney"), "500");
  EXPECT_EQ(asked[0].value("Sign"), "0");
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 tests for a prefix. An address that came through showPage would begin
  // with "window " and fail, so this also proves the page went to openExternal.
  EXPECT_EQ(opened[0].rfind("http://127.0.0.1:1/netbank?", 0), 0u) << opened[0];

  // Bank type 3: the direct transfer is hidden, the web button takes both ways.
  CurBank().BankType = 3;
  // The message is sent directly, because pick() would set BankType again from the bank list and
  // undo the 3.
  w.handleMessage(WM_BANKMSG, kBankPicked, 0);
  EXPECT_FALSE(page.btnOk1->isVisible());
  EXPECT_TRUE(page.btnHttp->isVisible());
  EXPECT_TRUE(page.btnHttp->isEnabled());
  EXPECT_EQ(page.btnHttp->caption(), "网银出入金");
}

// The addresses come from the server's answer 90012, and the page hands them on to be opened or
// posted. Those that are not web addresses must end in a box instead.
TEST_F(TransferWindowTest, OnlyWebAddressesFromTheServerAreOpened) {
  TransferPage& page = open("T0001").transferPage();
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::string>> posted;
  page.web.openExternal = [&](const std::string& url) { opened.push_back(url); };
  page.web.postPage = [&](const std::string& url, const std::string& form) { posted.emplace_back(url, form); };

  // A zero or negative amount asks nothing.
  for (const char* amount : {"0", "-3"}) {
    dialogs.clear();
    page.txtMoney1->setText(amount);
    // Calls the handler itself, as this bank has no web transfer and its button need not be
    // clickable.
    page.btnHttp->OnClick();
    EXPECT_EQ(boxes(), std::vector<std::string>{"系统提示: 划转金额不能为空!"}) << amount;
  }
  EXPECT_TRUE(sent("90012").empty());

  // The card union posts the form data after "?" to the address before it.
  page.txtMoney1->setText("6");
  page.btn_UnionPayIn->OnClick();
  ASSERT_EQ(posted.size(), 1u);
  // The server's single address is split at the "?": the part before it is the target, the part
  // after it the form. The amount 6 appears there in hundredths, as 600.
  EXPECT_EQ(posted[0].first, "http://127.0.0.1:1/unionpay");
  EXPECT_EQ(posted[0].second, "trader=T0001&amount=600&type=0");

  // One address has a scheme other than http, the other is a plain command line with no scheme at
  // all.
  for (const char* url : {"file:///etc/passwd", "/usr/bin/xterm -e sh"}) {
    fund.script("90012", [url](const testbed::FundRequest&) {
      return std::vector{testbed::FundAction::send(testbed::textPacket("90012", {"URL"}, {{url}}))};
    });
    dialogs.clear();
    page.txtMoney1->setText("6");
    page.btnHttp->OnClick();
    // The amount is entered again for the second button, so that its box comes from the refused
    // address and not from the check for a zero amount.
    page.txtMoney1->setText("6");
    page.btn_UnionPayIn->OnClick();
    EXPECT_EQ(boxes().size(), 2u) << url;
  }
  EXPECT_TRUE(opened.empty());
  // Still the one form posted above; the refused addresses added nothing.
  EXPECT_EQ(posted.size(), 1u);
}

// Leaves out the remitter's name first, which must stop the application, and then completes it on
// the same page. The fields typed earlier survive the failed attempt and are sent with the second
// one.
TEST_F(TransferWindowTest, TheDepositApplicationChecksConfirmsAndIsCleared) {
  DepositPage& page = open("T0001").depositPage();
  page.txtMoney8->setText("880");
  type(page.passwords.txtMoneyPass, "2468");
  page.edtRelAccount->setText("6214830000001111");
  page.edtRelBank->setText("招商银行");
  page.btnOk8->click();
  EXPECT_EQ(boxes(), std::vector<std::string>{"系统提示: 汇款姓名不能为空!"});
  EXPECT_TRUE(sent("90013").empty());
  page.edtRelName->setText("张三");
  page.txtIO8->setItemIndex(1);
  // Drops the box about the name, so that front() below is the confirmation question.
  dialogs.clear();
  page.btnOk8->click();
  EXPECT_NE(boxes().front().find("划转金额 : 880.00\r\n\r"), std::string::npos) << boxes().front();
  const auto applied = sent("90013");
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].value("ChangeMoney"), "88000");
  EXPECT_EQ(applied[0].value("CustMoneyPwd"), "2468");
  // The list counts from 0 and the request from 1: index 1 goes out as "2".
  EXPECT_EQ(applied[0].value("InOutStart"), "2");
  // Chinese text is GBK on the wire and must be converted back before comparing. The date, in
  // contrast, is checked by its length of eight characters alone.
  EXPECT_EQ(platform::fromGbk(applied[0].value("RelName")), "张三");
  EXPECT_EQ(applied[0].value("RelDate").size(), 8u);
  EXPECT_EQ(page.edtRelName->text(), "");
  EXPECT_EQ(page.passwords.txtMoneyPass->text(), "");
  // The query shows the applications in their own grid.
  page.BitBtn3->click();
  EXPECT_EQ(window->resultGrids().rows(ResultGrid::InMore).recordCount(), 2);
}

// The first three cases fail inside the window and send nothing, the fourth is refused by the
// server, and the last is accepted. CurBank().LoginPwd may change in the last case alone, since
// other pages go on sending it as the login password.
TEST_F(TransferWindowTest, ThePasswordChangeChecksTheNewPasswordAndKeepsItOnSuccess) {
  const struct {
    const char* name;
    const char* old;
    const char* first;
    const char* second;
    const char* told;  // nullptr: nothing told
    bool sentOut;
    const char* kept;
  } cases[] = {
      {"five digits", "123456", "12345", "12345", "为了您资金的安全,新密码不能小于6位!", false, "123456"},
      {"a mismatch", "123456", "654321", "654320", "输入的两次新密码不匹配,请重试!", false, "123456"},
      {"no old password", "", "654321", "654321", "旧密码不正确,请核实!", false, "123456"},
      {"refused", "000000", "654321", "654321", "10002 : 原资金密码错误", true, "123456"},
      {"accepted", "123456", "654321", "654321", nullptr, true, "654321"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PasswordPage& page = open("T0001").passwordPage();
    type(page.txtOldPass, c.old);
    type(page.txtNewPass1, c.first);
    type(page.txtNewPass2, c.second);
    page.btnOk4->click();
    const auto changes = sent("90003");
    // ASSERT guards the index below: changes[0] exists only if the request was really sent.
    ASSERT_EQ(changes.size(), c.sentOut ? 1u : 0u);
    if (c.sentOut) {
      EXPECT_EQ(changes[0].value("CustMoneyPwd"), c.old);
      EXPECT_EQ(changes[0].value("NCustMoneyPwd"), c.first);
    }
    // A case without a text does not look at the boxes; the success box is checked by the test on
    // the demo's Bank.ini.
    if (c.told) {
      EXPECT_EQ(boxes().back(), std::string("系统提示: ") + c.told);
    }
    EXPECT_EQ(CurBank().LoginPwd, c.kept);
  }
}

// Selects rows of the details grid and asks the bank for the state of each. The name shown comes
// from "[WaterState]" in Bank.ini, where 1 is 成功.
TEST_F(TransferWindowTest, TheStateBoxNamesTheBanksStateOrUnknown) {
  TfrmCashgate& w = open("T0001");
  w.detailsPage().btnOk2->click();
  platform::DataSet& rows = w.resultGrids().rows(ResultGrid::Details);
  ASSERT_EQ(rows.recordCount(), 3);
  const struct {
    int row;
    const char* shown;
  } cases[] = {{1, "系统提示: 银行流水号：B8801 \r\n\r流水状态  ：成功"}, {3, "系统提示: 银行流水号： \r\n\r流水状态  ：未知"}};
  for (const auto& c : cases) {
    dialogs.clear();
    // Record numbers start at 1, so 1 and 3 are the first and last of the three rows.
    rows.setRecNo(c.row);
    w.TBItem1()->trigger();
    EXPECT_EQ(boxes(), std::vector<std::string>{c.shown});
    // The request must carry the id of the selected row, and back() takes the latest one because
    // the loop asks twice.
    EXPECT_EQ(sent("90015").back().value("CompWaterID"), rows.text("CompWaterID"));
  }
  // The in/out filter keeps the transfers of one direction.
  w.IOKind()->SetTabIndex(1);
  w.IOKind()->OnClick();
  EXPECT_EQ(rows.recordCount(), 2);
}

// Shows how a bank password changes the request. For bank 002 the typed "9753" is replaced by the
// login password "123456" and "8642" travels as CustBankPass; bank 001 gets the typed "9753" and
// an empty CustBankPass.
TEST_F(TransferWindowTest, EachPageSendsTheLoginOrTheTypedPasswordAsItsBankAsks) {
  // Bank 002 asks its own password for the card balance, bank 001 does not.
  const struct {
    const char* bank;
    const char* loginPassword;  // what CustMoneyPwd carries
    bool panel;
  } cases[] = {{"001", "9753", false}, {"002", "123456", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bank);
    TfrmCashgate& w = open("T001");
    // Selected before the pick, so that the card balance page is the one that takes the bank over.
    w.PageControl()->setCurrentIndex(Page::CardBalance);
    pick(c.bank);
    CardBalancePage& page = w.cardBalancePage();
    EXPECT_EQ(page.passwords.bankPasswordShown(), c.panel);
    type(page.passwords.txtMoneyPass, "9753");
    if (c.panel) type(page.passwords.txtBankPass, "8642");
    page.btnQuery->click();
    const auto asked = sent("90006");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("CustMoneyPwd"), c.loginPassword);
    EXPECT_EQ(asked[0].value("CustBankPass"), c.panel ? "8642" : "");
    EXPECT_EQ(w.resultGrids().rows(ResultGrid::CardMoney).recordCount(), 1);
  }

  // The supervised balance carries the bank password only; the market funds the typed fund password.
  TfrmCashgate& w = open("T0001");
  type(w.supervisedBalancePage().passwords.txtBankPass, "1111");
  w.supervisedBalancePage().btnQuery->click();
  ASSERT_EQ(sent("50015").size(), 1u);
  EXPECT_EQ(sent("50015")[0].value("CustBankPass"), "1111");
  type(w.marketPage().passwords.txtMoneyPass, "2222");
  w.marketPage().BitBtn1->click();
  ASSERT_EQ(sent("90011").size(), 1u);
  EXPECT_EQ(sent("90011")[0].value("CustMoneyPwd"), "2222");
  EXPECT_EQ(w.marketPage().passwords.txtMoneyPass->text(), "");
}

// The scripted parameters allow one of two directions: ProRet "0" permits 90008 (buy), "1" forbids
// 90009 (settle). With a single choice left, the list is fixed on it and the button takes its
// caption.
TEST_F(TransferWindowTest, TheExchangeOffersWhatTheExchangeAccountAllows) {
  // Buy allowed, settle not.
  fund.script("70002", [](const testbed::FundRequest&) {
    return std::vector{testbed::FundAction::send(testbed::textPacket(
        "70002", {"OrderCode", "Param", "ProRet"}, {{"999", "90008", "0"}, {"999", "90009", "1"}}))};
  });
  TfrmCashgate& w = open("T0001");
  EXPECT_TRUE(tabVisible(Page::Exchange));
  w.PageControl()->setCurrentIndex(Page::Exchange);
  // The exchange account is not filled in at show like a bank account, so it is picked while its
  // page is open.
  pick("999");
  ExchangePage& page = w.exchangePage();
  EXPECT_FALSE(page.txtRate6->isEnabled());
  EXPECT_EQ(page.txtRate6->text(), "0.购汇");
  EXPECT_EQ(page.btnOk6->caption(), "0.购汇");
  EXPECT_TRUE(page.btnOk6->isEnabled());
  type(page.passwords.txtMoneyPass, "3579");
  page.txtMoney6->setText("1000");
  page.btnOk6->click();
  const auto bought = sent("90008");
  ASSERT_EQ(bought.size(), 1u);
  // 1000 goes out in hundredths here too, as 100000.
  EXPECT_EQ(bought[0].value("ChangeMoney"), "100000");
  EXPECT_EQ(bought[0].value("CustMoneyPwd"), "3579");
  EXPECT_EQ(page.txtMoney6->GetValue(), 0);
  page.btnFind6->click();
  EXPECT_EQ(w.resultGrids().rows(ResultGrid::RateMore).recordCount(), 2);
}

// Guards against pages acting on CurBank(), which holds the last pick wherever it was made. For
// example, page 0 picks 001 and the details page then picks 002: the transfer must still go to
// 001, with the fee asked there and no bank password sent.
TEST_F(TransferWindowTest, EachPageActsOnTheBankItShowsWhereverTheLastPickWasMade) {
  // Page 0 and page 7 show their bank (picked there, or the one account at show); the last pick is
  // made on another page. Page 0 then moves money, or page 7 files an application; the password
  // page and the market page act. Bank 002 asks its own password for transfers in, and has web
  // deposits with NetBank on.
  enum class Act { Direct, Web, Application };
  const struct {
    const char* name;
    const char* trader;
    bool netBank;
    std::vector<std::pair<Page, const char*>> picks;  // in this order, after the window showed
    Act act;                                          // page 0's transfer, or page 7's application
    const char* bank;                                 // where the money request goes
    const char* fee;                                  // the bank the fee is asked at; nullptr: no fee
    const char* fundPassword, *bankPassword;          // what the money request carries
  } cases[] = {
      {"details page", "T001", false, {{Page::Transfer, "001"}, {Page::Details, "002"}},
       Act::Direct, "001", "001", "2468", ""},
      {"card balance page", "T001", false, {{Page::Transfer, "001"}, {Page::CardBalance, "002"}},
       Act::Direct, "001", "001", "2468", ""},
      {"exchange account", "T0001", false, {{Page::Exchange, "999"}},
       Act::Direct, "001", "001", "2468", ""},
      {"page 0's bank asks its password", "T001", false, {{Page::Transfer, "002"}, {Page::CardBalance, "001"}},
       Act::Direct, "002", nullptr, "123456", "8642"},
      {"page 0's bank takes deposits on the web", "T001", true, {{Page::Transfer, "002"}, {Page::Details, "001"}},
       Act::Web, "002", nullptr, "", ""},
      // Page 7 has no bank password of its own: page 0's goes only to page 0's bank.
      {"page 7's application, page 0 on another bank", "T001", false, {{Page::Deposit, "001"}, {Page::Transfer, "002"}},
       Act::Application, "001", nullptr, "2468", ""},
      {"page 7's application, page 0 on its bank", "T001", false, {{Page::Deposit, "002"}, {Page::Transfer, "002"}},
       Act::Application, "002", nullptr, "2468", "8642"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new login and window for each case, as picks and the accepted password change would
    // otherwise carry over into the next one.
    open(c.trader, c.netBank ? kNetBank : "");
    for (const auto& [page, bankId] : c.picks) pickOn(page, bankId);
    TransferPage& page = window->transferPage();
    page.txtIO1->setItemIndex(kIn);
    page.DirectionChanged();
    page.txtMoney1->setText("5");
    // Typed for page 7's cases as well: there it shows whether page 0's bank password is passed on
    // to the application.
    if (page.passwords.bankPasswordShown()) type(page.passwords.txtBankPass, "8642");
    if (c.act == Act::Web) {
      // isHidden() instead of isVisible(): the last pick left another tab on top, and a widget on
      // a covered page is not visible even when it has not been hidden itself.
      ASSERT_TRUE(!page.btnHttp->isHidden() && page.btnHttp->isEnabled());
      page.btnHttp->click();
      const auto asked = sent("90012");
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].bankId, c.bank);
      EXPECT_EQ(asked[0].value("TradeType"), "1");
      EXPECT_EQ(opened.size(), 1u);
    } else if (c.act == Act::Direct) {
      ASSERT_TRUE(page.btnOk1->isEnabled());
      // Typed in every direct case, though bank 002 must not receive it: there the login password
      // "123456" is expected and "8642" goes as the bank password.
      type(page.passwords.txtMoneyPass, "2468");
      page.btnOk1->click();
      const auto fees = sent("70002");
      // No fee is asked in the case where page 0's bank has a password of its own, so the expected
      // count depends on the table.
      ASSERT_EQ(fees.size(), c.fee ? 1u : 0u);
      if (c.fee) {
        EXPECT_EQ(fees[0].bankId, c.fee);
        EXPECT_EQ(fees[0].value("CustMoneyPwd"), c.fundPassword);
      }
      const auto transfers = sent("90004");
      ASSERT_EQ(transfers.size(), 1u);
      EXPECT_EQ(transfers[0].bankId, c.bank);
      EXPECT_EQ(transfers[0].value("CustMoneyPwd"), c.fundPassword);
      EXPECT_EQ(transfers[0].value("CustBankPass"), c.bankPassword);
    } else {
      DepositPage& deposit = window->depositPage();
      ASSERT_TRUE(deposit.btnOk8->isEnabled());
      deposit.txtMoney8->setText("5");
      type(deposit.passwords.txtMoneyPass, "2468");
      deposit.edtRelAccount->setText("6214830000001111");
      deposit.edtRelBank->setText("招商银行");
      deposit.edtRelName->setText("张三");
      deposit.btnOk8->click();
      const auto applications = sent("90013");
      ASSERT_EQ(applications.size(), 1u);
      EXPECT_EQ(applications[0].bankId, c.bank);
      EXPECT_EQ(applications[0].value("CustMoneyPwd"), c.fundPassword);
      // With page 0 on 002 and page 7 on 001 the typed "8642" must not leave for 001, so the field
      // is empty. With both pages on 002 it is sent.
      EXPECT_EQ(applications[0].value("CustBankPass"), c.bankPassword);
    }

    // The password and the market funds belong to the window's bank, its first account.
    PasswordPage& password = window->passwordPage();
    type(password.txtOldPass, "123456");
    type(password.txtNewPass1, "654321");
    type(password.txtNewPass2, "654321");
    password.btnOk4->click();
    MarketPage& market = window->marketPage();
    type(market.passwords.txtMoneyPass, "1357");
    market.BitBtn1->click();
    // Both requests go to 001 even in the cases where 002 was picked last or shown on both pages.
    for (const char* code : {"90003", "90011"}) {
      const auto asked = sent(code);
      ASSERT_EQ(asked.size(), 1u) << code;
      EXPECT_EQ(asked[0].bankId, "001") << code;
    }
    EXPECT_EQ(sent("90003")[0].value("CustMoneyPwd"), "123456");
    EXPECT_EQ(sent("90011")[0].value("CustMoneyPwd"), "1357");
  }
}

// The details are fetched for 001, then the exchange account is picked. The state query must
// follow the rows on display and not the later pick, because the transfer is known at the bank
// that listed it.
TEST_F(TransferWindowTest, TheStateOfATransferIsAskedAtTheBankOfTheDetailsShown) {
  TfrmCashgate& w = open("T0001");
  w.detailsPage().btnOk2->click();
  pickOn(Page::Exchange, "999");
  w.TBItem1()->trigger();
  const auto asked = sent("90015");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].bankId, "001");
}

// Gathers the situations in which a money button cannot do its work. In each, the trader sees
// exactly one box with the reason, whether at opening or at the click, and the server receives
// nothing.
TEST_F(TransferWindowTest, AMoneyButtonThatCannotWorkSendsNothingAndTheTraderIsToldWhy) {
  const auto clickAll = [](TransferPage& page) {
    for (TKxButton* button : {page.btnOk1, page.btnHttp, page.btn_UnionPayIn}) {
      EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
      // A simulated mouse click passes through Qt's own check for disabled widgets, which a direct
      // call of OnClick() would skip.
      QTest::mouseClick(button, Qt::LeftButton);
    }
  };
  // No money button works, before a pick or after one.
  const auto closedWindow = [&] {
    // This trader has two banks, so the first round of clicks comes with no bank chosen and the
    // second with bank 002 and an amount in place. The buttons must stay disabled both times.
    TfrmCashgate& w = open("T001", kNetBank);
    clickAll(w.transferPage());
    pickOn(Page::Transfer, "002");
    w.transferPage().txtMoney1->setText("5");
    clickAll(w.transferPage());
  };
  // The value has fourteen digits, two more than allowed. It is typed key by key and must remain
  // whole in the field: a silent cut would leave a valid but different amount, so the refusal
  // comes at the button.
  const auto longAmount = [](TransferPage& page) {
    page.txtMoney1->clear();
    type(page.txtMoney1, "999999999999.99");
    EXPECT_EQ(page.txtMoney1->text(), "999999999999.99") << "never cut";
  };
  const struct {
    const char* name;
    std::function<void()> act;
    const char* told;
  } cases[] = {
      {"no direction for a bank with web transfers both ways",
       [&] {
         TfrmCashgate& w = open("T001", kNetBank);
         pickOn(Page::Transfer, "002");
         // Set after the pick and announced by a second message, since the pick itself fills in
         // the type from the bank list.
         CurBank().BankType = 3;
         w.handleMessage(WM_BANKMSG, kBankPicked, 0);
         TransferPage& page = w.transferPage();
         page.txtIO1->setItemIndex(kNoDirection);
         page.DirectionChanged();
         page.txtMoney1->setText("5");
         // ASSERT leaves this lambda alone, not the test; the loop below still compares boxes and
         // requests.
         ASSERT_TRUE(page.btnHttp->isEnabled());
         QTest::mouseClick(page.btnHttp, Qt::LeftButton);
       },
       "系统提示: 请选择入金或出金!"},
      {"an amount too long for a direct transfer",
       [&] {
         TransferPage& page = open("T0001").transferPage();
         longAmount(page);
         type(page.passwords.txtMoneyPass, "2468");
         page.btnOk1->click();
       },
       "系统提示: 划转金额最多只能输入12位!"},
      {"an amount too long for a web transfer",
       [&] {
         TfrmCashgate& w = open("T001", kNetBank);
         pickOn(Page::Transfer, "002");
         TransferPage& page = w.transferPage();
         page.txtIO1->setItemIndex(kIn);
         page.DirectionChanged();
         longAmount(page);
         page.btnHttp->click();
       },
       "系统提示: 划转金额最多只能输入12位!"},
      // Last: the parameters stay as scripted for the rest of the test.
      {"the permissions say nothing",
       [&] {
         fund.script("70002", [](const testbed::FundRequest&) {
           // A well-formed answer with its three column names and no rows. It is not an error
           // packet, so the window has to notice by itself that permissions are absent.
           const std::string noRows = testbed::textPacket("70002", {"OrderCode", "Param", "ProRet"}, {});
           return std::vector{testbed::FundAction::send(noRows)};
         });
         closedWindow();
       },
       "系统提示: 资金服务器没有返回系统参数,暂时不能出入金!"},
      {"the permissions could not be read",
       [&] {
         refuse("70002", "系统参数读取失败");
         closedWindow();
       },
       "系统提示: 10001 : 系统参数读取失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    // Joins the boxes of the opening with those of the action. A closed window tells its reason
    // while opening, the other cases at the click, and the comparison shows that it is told once
    // in total.
    std::vector<std::string> told = toldAtOpen;
    for (const std::string& box : boxes()) told.push_back(box);
    EXPECT_EQ(told, std::vector<std::string>{c.told});
    EXPECT_EQ(sentCount(), 0u);
  }
}

// The first query succeeds; the second carries the memo "error", which the testbed server refuses
// with the text searched for below.
TEST_F(TransferWindowTest, ARefusalIsLoggedInRed) {
  TfrmCashgate& w = open("T0001");
  w.detailsPage().btnOk2->click();
  w.detailsPage().txtMemo2->setPlainText("error");
  w.detailsPage().btnOk2->click();
  const QTextDocument& log = *w.logPage().RichLogs()->document();
  // Looks up the line holding the text and returns the colour of its first fragment. Text that is
  // not in the log gives an invalid block and thus an invalid colour, which does not equal red.
  const auto colourOf = [&](const char* text) {
    const QTextBlock block = log.find(text).block();
    return block.isValid() ? block.begin().fragment().charFormat().foreground().color() : QColor();
  };
  EXPECT_EQ(colourOf("按要求拒绝"), QColor(Qt::red));
}

// Runs the window with the Bank.ini of the demo instead of the fixture's sections, so that an
// operation left without a name there shows up as a failure.
TEST_F(TransferWindowTest, TheDemosBankIniNamesEveryOperationWhoseSuccessIsShown) {
  std::ifstream file(TRANSFER_WINDOW_INI);
  std::stringstream demo;
  demo << file.rdbuf();
  std::string ini;
  // Adds the success text in front and a timeout at the end, in the file's last section, and
  // writes each line end as "\r\n" on the way. The demo file is therefore expected to have plain
  // "\n" line ends.
  for (const char ch : "[Values]\nhn0008=成功\n" + demo.str() + "TimeOut=3000\n") {
    if (ch == '\n') ini += '\r';
    ini += ch;
  }
  // The operations that report their success in a box; each box names its operation.
  const auto transfer = [](TfrmCashgate& w, int direction) {
    TransferPage& page = w.transferPage();
    page.txtIO1->setItemIndex(direction);
    page.DirectionChanged();
    page.txtMoney1->setText("5");
    type(page.passwords.txtMoneyPass, "2468");
    page.btnOk1->click();
  };
  const struct {
    const char* name;
    std::function<void(TfrmCashgate&)> act;
  } cases[] = {
      {"transfer in", [&](TfrmCashgate& w) { transfer(w, kIn); }},
      {"transfer out", [&](TfrmCashgate& w) { transfer(w, kOut); }},
      {"password change",
       [](TfrmCashgate& w) {
         PasswordPage& page = w.passwordPage();
         type(page.txtOldPass, "123456");
         type(page.txtNewPass1, "654321");
         type(page.txtNewPass2, "654321");
         page.btnOk4->click();
       }},
      {"exchange",
       [this](TfrmCashgate& w) {
         pickOn(Page::Exchange, "999");
         ExchangePage& page = w.exchangePage();
         type(page.passwords.txtMoneyPass, "3579");
         page.txtMoney6->setText("1000");
         page.btnOk6->click();
       }},
      {"deposit application",
       [](TfrmCashgate& w) {
         DepositPage& page = w.depositPage();
         page.txtMoney8->setText("880");
         type(page.passwords.txtMoneyPass, "2468");
         page.edtRelAccount->setText("6214830000001111");
         page.edtRelBank->setText("招商银行");
         page.edtRelName->setText("张三");
         page.btnOk8->click();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each operation gets its own login and window, so the accepted password change cannot affect
    // the cases after it.
    c.act(openWith("T0001", ini));
    ASSERT_FALSE(boxes().empty());
    // The confirmation question comes earlier, so the success is the last box. The check above
    // keeps back() from being called on an empty list.
    const std::string success = boxes().back();
    // Compares the end by bytes, as the text is UTF-8 and the length is taken from the same
    // literal.
    EXPECT_EQ(success.substr(success.size() - std::string("成功").size()), "成功") << success;
    // A box that is nothing but the title and 成功 would mean that no name was found for the
    // operation.
    EXPECT_NE(success, "系统提示: 成功");
  }
}

}  // namespace
}  // namespace cashgate
