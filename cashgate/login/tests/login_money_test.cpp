// The login window against fund servers on 127.0.0.1, driven as a trader would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

#include "cashgate/controls/ip_edit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/host_folder.h"
#include "cashgate/keyboard/soft_keyboard.h"
#include "cashgate/login/login_money.h"
#include "cashgate/login/money_servers.h"
#include "cashgate/login/tests/login_test_support.h"
#include "cashgate/settings/proxy_set.h"
#include "controls/combo_box.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/gui/label.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tests/refusing_port.h"
#include "platform/net/tests/unanswered_port.h"
#include "testbed/bank_web/bank_web_server.h"
#include "testbed/code_tables/code_tables.h"
#include "testbed/fund/login_answers.h"
#include "testbed/fund/sql_answers.h"
#include "testbed/proxy/dante_server.h"

namespace cashgate {
namespace {

using testing::ModalScript;

using platform::testing::refusingPort;

// A port of 0 leaves the Port line out, which makes the reader fall back to
// kMoneyServerDefaultPort.
std::string server(int n, const std::string& name, int port) {
  const std::string section = "[MoneyServer" + std::to_string(n) + "]\r\nServerName=" + name + "\r\nServerIP=127.0.0.1\r\n";
  return port ? section + "Port=" + std::to_string(port) + "\r\n" : section;
}

std::string systemServer(int port) { return "[system]\r\nHost=127.0.0.1\r\nPort=" + std::to_string(port) + "\r\n"; }

// Drives the real window against two local fund servers. A ModalScript acts on each modal window
// by its object name while exec() blocks, and message boxes are recorded by the dialog seam, so a
// test can read them afterwards.
class LoginWindowTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  LoginWindowTest() {
    testbed::answerLogins(first, "http://127.0.0.1/sign?a=1");
    testbed::answerLogins(second, "http://127.0.0.1/sign?a=1");
    // The account list is shared by the whole process, so accounts left by an earlier test are
    // dropped here.
    bankUnit().BankListData.close();
  }

  // The login reads Bank.ini when the window is made, as the library does.
  TfrmLoginMoney& open(const std::string& bankIni, const std::string& trader = "T001") {
    library.writeIni(bankIni);
    // A second call replaces the window, and a reference returned by the earlier call is then no
    // longer valid. The tests that loop take a new reference on each pass.
    login = std::make_unique<TfrmLoginMoney>();
    login->SetTraderID(trader);
    return *login;
  }
  // The window as OpenCashgateEx makes it with the server list offered.
  void withServerList() { login->SetServerListVisible(true); }
  // These lookups go by object name and always search the current login window, so they keep
  // working after open() has replaced it.
  TKxEdit* edit(const char* name) { return login->findChild<TKxEdit*>(name); }
  TKxButton* button(const char* name) { return login->findChild<TKxButton*>(name); }
  QCheckBox* automatic() { return login->findChild<QCheckBox*>("ChkAuto"); }
  TKxComboBox* hosts() { return login->findChild<TKxComboBox*>("txtHost"); }

  // Types the password and logs in once the window is ready.
  ModalScript& logIn(const std::string& password, std::function<bool()> ready = {}) {
    // The step waits until ready returns true; without one it has no further condition. The script
    // is returned so that a test can chain the windows that follow.
    return logIn(script, password, std::move(ready));
  }
  // For tests that loop with a fresh script on each pass, so that finished() speaks for that pass
  // alone.
  ModalScript& logIn(ModalScript& steps, const std::string& password, std::function<bool()> ready = {}) {
    return steps.then(
        "frmLoginMoney",
        [this, password](QWidget&) {
          edit("txtPass")->setText(QString::fromStdString(password));
          button("btnOk")->click();
        },
        std::move(ready));
  }
  // The logins each server received (the transfer window asks for its parameters after them).
  size_t logins(const testbed::FundServer& server) const { return server.requests("90001").size(); }

  testing::LibraryFolder library;
  platform::RecordingDialogSeam dialogs;
  // Takes a reference to the recorder, so the recorder has to be declared before it.
  platform::ScopedDialogSeam useDialogs{dialogs};
  testbed::FundServer first, second;
  // Declared after the servers and the dialog seam, so the window is destroyed before anything it
  // may still talk to.
  std::unique_ptr<TfrmLoginMoney> login;
  ModalScript script;
};

TEST_F(LoginWindowTest, SuccessKeepsTheAccountsAndThePasswordAndOpensTheTransferWindow) {
  TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port())));
  // The "?" cannot come from the window, so an empty bank name at the end proves that the step
  // really read the field.
  std::string trader, bankName = "?";
  // The blanks around the password must be gone both in the request and in CurBank().LoginPwd.
  logIn(" 123456 ").then("frmCashgate", [&](QWidget& transfer) {
    trader = transfer.findChild<TKxEdit*>("txtTradeNo1")->text().toStdString();
    bankName = transfer.findChild<TKxEdit*>("txtBankName1")->text().toStdString();
    transfer.close();
  });
  script.start();
  // loggedIn calls done(Accepted) only after the transfer window has closed, so by now the whole
  // script has run.
  EXPECT_EQ(window.exec(), QDialog::Accepted);
  ASSERT_EQ(logins(first), 1u);
  // The login is the first request the server gets; what the transfer window asks for comes behind
  // it.
  EXPECT_EQ(first.requests()[0].value("CustTradeID"), "T001");
  EXPECT_EQ(first.requests()[0].value("CustMoneyPwd"), "123456");
  platform::DataSet& banks = bankUnit().BankListData;
  ASSERT_EQ(banks.recordCount(), 2);
  // The two checks read different rows: the bank name comes from the first account and the account
  // number from the last.
  banks.first();
  EXPECT_EQ(banks.text("BankName"), "工商银行");
  banks.last();
  EXPECT_EQ(banks.text("CustBankAcctNo"), "6227000012340009876");
  EXPECT_EQ(CurBank().LoginPwd, "123456");
  // Two accounts: the transfer window waits for the trader to pick one.
  EXPECT_EQ(trader, "T001");
  EXPECT_EQ(bankName, "");
  // The connection and the success were each shown as a log block; the transfer window then
  // told why transfers stay closed (this server answers no system parameters).
  const auto shownBoxes = testing::boxes(dialogs);
  ASSERT_EQ(shownBoxes.size(), 3u);
  EXPECT_NE(shownBoxes[0].find("已连接127.0.0.1:" + std::to_string(first.port())), std::string::npos);
  EXPECT_NE(shownBoxes[1].find("登录成功"), std::string::npos);
  EXPECT_NE(shownBoxes[2].find("99999 : no script"), std::string::npos);
}

// T001 leaves two accounts in the shared list, then T0000 logs in with none. The list ends active
// but with no rows, so the empty result has replaced the earlier one.
TEST_F(LoginWindowTest, ALoginWithoutAccountsKeepsNoneOfAnEarlierLogin) {
  for (const char* trader : {"T001", "T0000"}) {
    TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port())), trader);
    ModalScript steps;
    logIn(steps, "1").then("frmCashgate", [](QWidget& transfer) { transfer.close(); });
    steps.start();
    window.exec();
    EXPECT_TRUE(steps.finished());
  }
  platform::DataSet& banks = bankUnit().BankListData;
  EXPECT_TRUE(banks.active());
  EXPECT_EQ(banks.recordCount(), 0);
}

// Each row sets the mode, the selection and the fixed server, and names which of the two servers
// must get the one login.
TEST_F(LoginWindowTest, ServerChoice) {
  const struct {
    const char* name;
    bool serverList, automatic;
    int selected;  // -1: none
    bool fixedOnSecond;
    bool toSecond;
  } cases[] = {
      {"automatic: the live one of a closed and a live server", true, true, -1, false, true},
      {"manual, nothing selected: the first listed", true, false, -1, false, false},
      {"manual, the second selected", true, false, 1, false, true},
      {"fixed by the caller", false, false, -1, true, true},
      {"no list and nothing fixed: the [system] server", false, false, -1, false, false},
  };
  // Nothing accepts a connection on this port, so in the automatic case only the second server can
  // win the check.
  const uint16_t closed = refusingPort();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The [system] server is the first; the list holds the first (or a closed port), then the second.
    TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port()) + "[MoneyServer]\r\nCount=2\r\n" +
                                                   server(1, "甲", c.automatic ? closed : first.port()) +
                                                   server(2, "乙", second.port())));
    // Has to come before exec(), because the show event decides by it whether the list and the
    // host check are set up.
    window.SetServerListVisible(c.serverList);
    if (c.fixedOnSecond) window.SetFixedServer("127.0.0.1", second.port());
    automatic()->setChecked(c.automatic);
    // Both servers live through all passes and their counts grow, so each pass compares with the
    // counts at its start.
    const size_t before[] = {logins(first), logins(second)};
    ModalScript steps;
    steps
        .then(
            "frmLoginMoney",
            [&](QWidget&) {
              // -1 leaves the list without a selection, which is the case where the first listed
              // server is taken.
              if (c.selected >= 0) hosts()->setItemIndex(c.selected);
              edit("txtPass")->setText("1");
              button("btnOk")->click();
            },
            [&] { return !c.automatic || !window.hostCheck()->Running(); })
        .then("frmCashgate", [](QWidget& transfer) { transfer.close(); });
    steps.start();
    window.exec();
    EXPECT_TRUE(steps.finished());
    // Both servers are checked, so a login sent to the wrong one or sent twice would show.
    EXPECT_EQ(logins(first) - before[0], c.toSecond ? 0u : 1u);
    EXPECT_EQ(logins(second) - before[1], c.toSecond ? 1u : 0u);
  }
}

// The only listed server refuses the connection, so the check ends without a best host and Paras
// keep the [system] values, which point to the first server.
TEST_F(LoginWindowTest, AutomaticWithoutAnyAnswerGoesToTheSystemServer) {
  TfrmLoginMoney& window =
      open(testing::bankIni(systemServer(first.port()) + "[MoneyServer]\r\nCount=1\r\n" + server(1, "甲", refusingPort())));
  withServerList();
  // The login waits for the check to end; before that, a missing best host would not show that
  // every listed server had failed.
  logIn("1", [&] { return !window.hostCheck()->Running(); }).then("frmCashgate", [](QWidget& w) { w.close(); });
  script.start();
  window.exec();
  EXPECT_EQ(logins(first), 1u);
}

// With port 0 the section has no Port line. The host check and the manual choice read it
// separately, and both must arrive at kMoneyServerDefaultPort.
TEST_F(LoginWindowTest, AServerWithoutPortIsCheckedAndChosenOnTheSamePort) {
  TfrmLoginMoney& window =
      open(testing::bankIni("[system]\r\nTimeOut=500\r\n[MoneyServer]\r\nCount=1\r\n" + server(1, "甲", 0)));
  withServerList();
  automatic()->setChecked(false);
  // The second step expects the login window again, so it relies on the login at this port leaving
  // the window open.
  logIn("1").then("frmLoginMoney", [&](QWidget&) {
    EXPECT_EQ(window.hostCheck()->GetHost(0)->Port, kMoneyServerDefaultPort);
    EXPECT_EQ(window.login()->Paras.Port, kMoneyServerDefaultPort);
    window.close();
  });
  script.start();
  window.exec();
  EXPECT_TRUE(script.finished());
}

// Section 1 has a name of one blank and is left out, so row 0 of the list is section 2. If the row
// were taken for the section number less one, the login would go to the first server.
TEST_F(LoginWindowTest, ABlankNamedServerShiftsTheListButNotTheChoice) {
  TfrmLoginMoney& window = open(
      testing::bankIni("[MoneyServer]\r\nCount=2\r\n" + server(1, " ", first.port()) + server(2, "乙", second.port())));
  withServerList();
  automatic()->setChecked(false);
  script
      .then("frmLoginMoney",
            [&](QWidget&) {
              EXPECT_EQ(hosts()->count(), 1);
              hosts()->setItemIndex(0);
              edit("txtPass")->setText("1");
              button("btnOk")->click();
            })
      .then("frmCashgate", [](QWidget& w) { w.close(); });
  script.start();
  window.exec();
  EXPECT_EQ(logins(first), 0u);
  EXPECT_EQ(logins(second), 1u);
}

// Sections a Count names but Bank.ini lacks are no servers: none is checked
// at a default address, and a damaged Count keeps the window from nothing.
TEST_F(LoginWindowTest, OnlyTheServerSectionsThereAreAreListedAndChecked) {
  // Only section 2 exists, under a Count that is slightly too high and under one that is absurdly
  // high. Both passes must list and check a single server.
  for (const char* count : {"3", "2000000000"}) {
    SCOPED_TRACE(count);
    TfrmLoginMoney& window =
        open(testing::bankIni(std::string("[MoneyServer]\r\nCount=") + count + "\r\n" + server(2, "乙", second.port())));
    withServerList();
    automatic()->setChecked(false);
    ModalScript steps;
    steps
        .then("frmLoginMoney",
              [&](QWidget&) {
                EXPECT_EQ(hosts()->count(), 1);
                EXPECT_EQ(window.hostCheck()->HostCount(), 1);
                // Nothing is selected, so the login takes the first listed section, which is
                // section 2 and not section 1.
                edit("txtPass")->setText("1");
                button("btnOk")->click();
              })
        .then("frmCashgate", [](QWidget& w) { w.close(); });
    steps.start();
    window.exec();
    EXPECT_TRUE(steps.finished());
  }
  // One login from each of the two passes.
  EXPECT_EQ(logins(second), 2u);
}

// The rows follow the order of the checks in btnOkClick: trader, password, then the server list.
// The last row offers a list while Bank.ini has no server sections, so the list is empty.
TEST_F(LoginWindowTest, MissingInputIsToldAndNothingIsSent) {
  const struct {
    const char* trader;
    const char* password;
    bool serverList;
    const char* box;
  } cases[] = {
      {"  ", "123456", false, "系统提示: 请输入正确的交易商号!"},
      {"T001", "   ", false, "系统提示: 密码不正确,请核实!"},
      {"T001", "123456", true, "系统提示: 服务器列表为空，请先配置资金中间列表!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // The recorder is shared by the passes and is emptied, so that each can demand exactly one
    // box.
    dialogs.clear();
    TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port())), c.trader);
    window.SetServerListVisible(c.serverList);
    ModalScript steps;
    steps.then("frmLoginMoney", [&](QWidget&) {
      edit("txtPass")->setText(c.password);
      button("btnOk")->click();
      // A rejected input must leave the window open for another try.
      EXPECT_TRUE(window.isVisible());
      window.close();
    });
    steps.start();
    window.exec();
    EXPECT_EQ(testing::boxes(dialogs), std::vector<std::string>{c.box});
  }
  EXPECT_EQ(logins(first), 0u);
}

TEST_F(LoginWindowTest, RefusedLoginShowsTheMessageAndClearsThePassword) {
  TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port())));
  logIn("000000").then("frmLoginMoney", [&](QWidget&) {
    EXPECT_TRUE(edit("txtPass")->text().isEmpty());
    EXPECT_EQ(window.focusWidget(), edit("txtPass"));
    window.close();
  });
  script.start();
  // The refusal itself does not end the window. Rejected comes from the close() in the second
  // step.
  EXPECT_EQ(window.exec(), QDialog::Rejected);
  EXPECT_EQ(testing::boxes(dialogs).back(), "系统提示: 10002 : 资金密码错误");
  // The window passes 0 as the box flags, and the recorded request carries the information icon.
  EXPECT_EQ(dialogs.requests().back().number, platform::MB_ICONINFORMATION);
}

TEST_F(LoginWindowTest, UnsignedTraderAnsweringYesGoesToTheSigningWizardAndTheLoginCloses) {
  // The wizard opens only if InitDicInfo succeeds, so this server answers SQL queries as well and
  // the code tables are copied into a host folder.
  testbed::answerSqlQueries(first, "http://127.0.0.1:9/sign");
  platform::testing::TempFolder caller;
  testbed::copyCodeTables(caller.path());
  setHostFolder(caller.path().string());
  TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port())), "T10015");
  // Answers the signing question with yes; the same code with IDNO is the next test.
  dialogs.defaultAnswer = platform::IDYES;
  std::string account;
  logIn("1").then("FrmTraderSign", [&](QWidget& sign) {
    account = sign.findChild<TKxEdit*>("ed_CustTradeID")->text().toStdString();
    sign.close();
  });
  script.start();
  window.exec();
  // The host folder is process-wide and the temporary one goes with this test, so it is reset
  // before the checks.
  setHostFolder({});
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(account, "T10015");
  // After a yes the login closes itself, so the script needs no step that closes it.
  EXPECT_FALSE(window.isVisible());
  const auto question = dialogs.requests().back();
  EXPECT_EQ(question.text, "10015 : 交易商尚未与银行签约,要进行签约吗?");
  // The server's message and the question share one box, which must offer yes and no.
  EXPECT_EQ(question.number, platform::MB_YESNO | platform::MB_ICONQUESTION);
}

// A no opens no wizard and keeps the window, yet the password is cleared as after other refusals.
TEST_F(LoginWindowTest, UnsignedTraderAnsweringNoOnlyLosesThePassword) {
  TfrmLoginMoney& window = open(testing::bankIni(systemServer(first.port())), "T10015");
  dialogs.defaultAnswer = platform::IDNO;
  logIn("1").then("frmLoginMoney", [&](QWidget&) {
    EXPECT_TRUE(edit("txtPass")->text().isEmpty());
    EXPECT_TRUE(window.isVisible());
    window.close();
  });
  script.start();
  window.exec();
  EXPECT_TRUE(script.finished());
}

TEST_F(LoginWindowTest, ALoginSentToTheWebPostsItsFormDataThere) {
  testbed::BankWebServer bank;
  testbed::FundServer web;
  // The part before the question mark is the address to post to, and the part behind it becomes
  // the request body.
  testbed::answerLogins(web, bank.url("/sign") + "?trader=T21030&name=张三");
  TfrmLoginMoney& window = open(testing::bankIni(systemServer(web.port())), "T21030");
  logIn("1").then("frmLoginMoney", [&](QWidget&) {
    EXPECT_TRUE(edit("txtPass")->text().isEmpty());
    window.close();
  });
  script.start();
  window.exec();
  // The page is posted while events run, and exec() has already returned. The loop below therefore
  // goes on processing events until the request arrives or ten seconds have passed.
  QElapsedTimer waited;
  waited.start();
  while (bank.requestsTo("/sign").empty() && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(bank.requestsTo("/sign").size(), 1u);
  EXPECT_EQ(bank.requestsTo("/sign")[0].method, "POST");
  EXPECT_EQ(bank.requestsTo("/sign")[0].body, "trader=T21030&name=张三");  // UTF-8: Post_Code defaults to "UTF8"
  // The page goes before the test ends, as the browser's own tests do: a web
  // view still alive at exit is torn down among the exit handlers while the
  // web engine's threads still run.
  for (QWidget* page : QApplication::topLevelWidgets())
    if (page->objectName() == "frmWebBrowser") page->close();
  // Closing the page only queues its deletion; this carries it out.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each address here fails the web address test. The trader must be told, the day log must keep the
// address, and no browser window may appear.
TEST_F(LoginWindowTest, ALoginSentToAnythingButAWebPageOpensNoWindowAndTellsTheTrader) {
  const struct {
    const char* name;
    std::string message;  // what the server's 21030 names, "address?form data"
    std::string address;  // as the day log keeps it
  } cases[] = {
      {"a local file", "file:///etc/passwd?trader=T21030", "file:///etc/passwd"},
      {"a page of its own", "data:text/html,<script>document.title='x'</script>?a=1",
       "data:text/html,<script>document.title='x'</script>"},
      {"a script", "javascript:alert(1)?a=1", "javascript:alert(1)"},
      {"a host-less address", "http:///sign?a=1", "http:///sign"},
      {"no address at all", "trader=T21030", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The connection and the refusal both add boxes, so the recorder is emptied before each pass.
    dialogs.clear();
    testbed::FundServer web;
    testbed::answerLogins(web, c.message);
    TfrmLoginMoney& window = open(testing::bankIni(systemServer(web.port())), "T21030");
    ModalScript steps;
    logIn(steps, "1").then("frmLoginMoney", [&](QWidget&) { window.close(); });
    steps.start();
    window.exec();
    EXPECT_TRUE(steps.finished());
    // Looks through all top-level widgets, so a browser window would be found even though no
    // script step waits for it.
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_NE(top->objectName(), "frmWebBrowser");
    // After the connection's box, the trader is told.
    const std::vector<std::string> shown = testing::boxes(dialogs);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "系统提示: 资金中间件给出的网页地址不是有效的网址,不能打开!");
    // The logged address ends before the question mark, so the form data with the trader does not
    // reach the log. In the last row there is no question mark and the logged address is empty.
    EXPECT_NE(library.dayLog().find("uMoneyLogin -> 拒绝打开不是网址的网页地址: " + c.address + "\r\n"), std::string::npos)
        << library.dayLog();
  }
}

TEST_F(LoginWindowTest, PasswordTakesTenCharactersAndTheTraderIsReadOnly) {
  open("");
  EXPECT_EQ(edit("txtPass")->maxLength(), 10);
  EXPECT_EQ(edit("txtPass")->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(edit("txtUser")->isReadOnly());
  EXPECT_EQ(edit("txtUser")->text(), "T001");
}

TEST_F(LoginWindowTest, SettingsButtonTogglesTheServerPartAndAutomaticLocksTheList) {
  TfrmLoginMoney& window = open("");
  withServerList();
  window.show();
  // The panel begins at y = 200, so at this height none of it is visible.
  EXPECT_EQ(window.height(), 200);
  button("btnSet")->click();
  EXPECT_EQ(window.height(), 300);
  button("btnSet")->click();
  EXPECT_EQ(window.height(), 200);
  // The automatic choice is on from the start and keeps the list disabled until the box is
  // unchecked.
  EXPECT_FALSE(hosts()->isEnabled());
  automatic()->setChecked(false);
  EXPECT_TRUE(hosts()->isEnabled());
  window.close();
}

TEST_F(LoginWindowTest, BankIniRenamesTheWindowAndItsLabelsAndButtons) {
  TfrmLoginMoney& window = open("[LabelCaption]\r\nfrmLoginMoney=银商转账登录\r\n[IOLabel]\r\nlblPassword=银行密码：\r\n"
                                "[IOButton]\r\nbtnOk=确  定\r\n");
  // Labels and buttons take their Bank.ini captions in the show event, so the window has to be
  // shown before they are read.
  window.show();
  EXPECT_EQ(window.windowTitle(), "银商转账登录");
  EXPECT_EQ(window.findChild<platform::Label*>("lblPassword")->caption(), "银行密码：");
  EXPECT_EQ(button("btnOk")->caption(), "确  定");
  window.close();
}

TEST_F(LoginWindowTest, KeyboardButtonOpensTheKeyboardOnThePassword) {
  TfrmLoginMoney& window = open("");
  window.show();
  button("btnKey")->click();
  TfFormSK* keyboard = TfFormSK::current();
  ASSERT_NE(keyboard, nullptr);
  // Neither the click on the button nor the keyboard may take the focus from the password, or the
  // typing would go elsewhere.
  EXPECT_EQ(window.focusWidget(), edit("txtPass"));
  keyboard->close();
  window.close();
}

// The list window saves as it goes; whichever way it is left, the login reads
// the list again, so the server it shows is the one it logs in to.
TEST_F(LoginWindowTest, AfterTheServerListIsSavedTheLoginShowsAndUsesIt) {
  TfrmLoginMoney& window = open(testing::bankIni("[MoneyServer]\r\nCount=2\r\n" + server(1, "甲", first.port()) +
                                                 server(2, "乙", second.port())));
  withServerList();
  automatic()->setChecked(false);
  // Prepares the yes for the question that deleting a server asks.
  dialogs.answer({platform::IDYES});
  // Reads the combo box anew on each call, so the same helper serves before and after the list is
  // changed.
  const auto listed = [&] {
    std::vector<std::string> names;
    for (int i = 0; i < hosts()->count(); ++i) names.push_back(hosts()->item(i));
    return names;
  };
  script
      .then("frmLoginMoney",
            [&](QWidget&) {
              EXPECT_EQ(listed(), (std::vector<std::string>{"甲", "乙"}));
              button("btnNetworkSet")->click();
            })
      .then("frmConfigSet",
            [](QWidget& list) {
              // The deletion is saved at once, so leaving by the other button does not undo it.
              list.findChild<TKxButton*>("btnDel")->click();  // the first server, 甲
              list.findChild<TKxButton*>("btnExit")->click();  // and leave by 返回
            });
  // This step runs once the list window has closed and the login has read the list again. Nothing
  // is selected, so the first listed server is used, which is now 乙.
  logIn("1").then("frmCashgate", [](QWidget& transfer) { transfer.close(); });
  script.start();
  window.exec();
  EXPECT_TRUE(script.finished());
  // The list shown and the server that got the login have to agree, which the two counts below
  // confirm.
  EXPECT_EQ(listed(), std::vector<std::string>{"乙"});
  EXPECT_EQ(logins(first), 0u);
  EXPECT_EQ(logins(second), 1u);
}

TEST_F(LoginWindowTest, ALoginThroughARealSocks5ProxySetOnlyInTheProxyWindow) {
  // Needs the real proxy program on the machine and is skipped where it is missing.
  if (!testbed::DanteServer::installed()) GTEST_SKIP() << "danted is not installed (scripts/bootstrap installs dante-server)";
  testbed::DanteServer dante(library.folder.path());
  ASSERT_TRUE(dante.listening()) << dante.log();
  // Keeps the check of the second server waiting, so the check is still running when the proxy is
  // changed and when the login is sent.
  platform::testing::UnansweredPort hanging;
  // Written before the proxy window opens, because that window adds its settings to the same
  // Bank.ini. The [system] port is not that of the first server, so a login falling back to it
  // would not be counted there.
  library.writeIni(testing::bankIni("[system]\r\nHost=127.0.0.1\r\nPort=1\r\n[MoneyServer]\r\nCount=2\r\n" +
                                    server(1, "甲", first.port()) + server(2, "挂起", hanging.port())));
  // The proxy as a user sets it: SOCKS 4 through dante.
  {
    TfrmProxySet proxy;
    proxy.findChild<QCheckBox*>("ChkProxy")->setChecked(true);
    proxy.findChild<QRadioButton*>("RadSock1")->setChecked(true);
    proxy.findChild<TIPEdit*>("txtServerIP")->SetIPText("127.0.0.1");
    proxy.findChild<QSpinBox*>("txtServerPort")->setValue(dante.port());
    proxy.findChild<TKxButton*>("btnOk")->click();
  }
  // The login reads the proxy the window wrote.
  login = std::make_unique<TfrmLoginMoney>();
  login->SetTraderID("T001");
  withServerList();
  TfrmLoginMoney& window = *login;
  // Takes the position in the host check, where 0 is the first server and 1 the hanging one.
  const auto state = [&](int host) { return window.hostCheck()->GetHost(host)->State; };
  script
      .then("frmLoginMoney", [&](QWidget&) { button("btnProxySet")->click(); },
            // The check reached the first server through the proxy and still waits for the second.
            [&] { return window.hostCheck() && state(0) == hsConnected && state(1) == hsTesting; })
      .then("frmProxySet", [&](QWidget& proxy) {
        // Switches the type while the login window is open. The check at the end expects Socks5,
        // so the login has to use the new setting without the window being made again.
        proxy.findChild<QRadioButton*>("RadSock3")->setChecked(true);
        proxy.findChild<TKxButton*>("btnOk")->click();
        EXPECT_TRUE(window.hostCheck()->Running()) << "the check goes on with the settings it started with";
      });
  // The check has not ended, but the first server has already answered, so the automatic choice
  // can take it.
  logIn("1").then("frmCashgate", [](QWidget& transfer) { transfer.close(); });
  script.start();
  window.exec();
  EXPECT_TRUE(script.finished());
  ASSERT_EQ(logins(first), 1u) << dante.log();
  EXPECT_TRUE(bankUnit().MoneyClient.GetUseSocks());
  EXPECT_EQ(bankUnit().MoneyClient.GetSocksType(), rt::TSocksParam::Socks5);
  // Dante relayed the check's connect, the login's and the transfer window's (its system
  // parameters) to the fund server.
  const std::string log = dante.log(), target = "127.0.0.1." + std::to_string(first.port());
  size_t relayed = 0;
  // Goes from one connect entry to the next and looks for the target only up to the end of that
  // entry's line, so a match on a later line is not counted twice.
  for (size_t at = log.find("tcp/connect ["); at != std::string::npos; at = log.find("tcp/connect [", at + 1)) {
    if (log.substr(at, log.find('\n', at) - at).find(target) != std::string::npos) ++relayed;
  }
  EXPECT_EQ(relayed, 3u) << log;
  // The proxy settings are shared by the process. They are reset and handed to the client again,
  // so later tests connect directly.
  bankUnit().SocksParam = {};
  bankUnit().MoneyClient.SetSocksParam(&bankUnit().SocksParam);
}

}  // namespace
}  // namespace cashgate
