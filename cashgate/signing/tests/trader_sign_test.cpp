// The signing wizard walked as a trader would, offscreen, against a fund
// server on 127.0.0.1 that answers the library's SQL and the signing request.
#include "cashgate/signing/trader_sign.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <fstream>
#include <sstream>

#include "cashgate/controls/dic_edit.h"
#include "cashgate/dictionaries/dic_store.h"
#include "cashgate/dictionaries/init_dic_info.h"
#include "cashgate/dictionaries/tests/dictionary_test_support.h"
#include "cashgate/signing/bank_password_edit.h"
#include "cashgate/signing/province_cities.h"
#include "cashgate/signing/required_mark.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "controls/lookup_combo/lookup_combo.h"
#include "platform/gui/label.h"
#include "platform/gui/open_url.h"
#include "platform/gui/testing/widget_harness.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/malformed_replies.h"
#include "testbed/fund/sign_answers.h"

namespace cashgate {
namespace {

// Drives the wizard through its controls, found by object name, and judges it by three things: the
// controls' state, the message boxes recorded in seam and the requests the fund server received.
// Most helpers go to the page they need first, so tests may call them from any page.
class TraderSignTest : public ::testing::Test, platform::testing::WithGuiApplication, public testing::DictionaryFixture {
 public:
  TraderSignTest() { testbed::answerSignings(server); }
  // The wizard goes while the server and the application of the base fixtures are still there.
  ~TraderSignTest() override { wizard.reset(); }

  // Loads the dictionaries and opens a new wizard for the trader, as the login does.
  void open(const std::string& trader = "T10015") {
    // The old wizard must go before the new one is built. Each wizard saves the exception handler
    // it replaces, so with two alive the new one would save the old one's handler and later put
    // that back.
    wizard.reset();
    ASSERT_TRUE(InitDicInfo());
    // Boxes from an earlier wizard or from loading the dictionaries are dropped, so a test reads
    // only those of the new wizard.
    seam.clear();
    wizard = std::make_unique<TFrmTraderSign>();
    wizard->SetTrader(trader);
    wizard->show();
    QApplication::setActiveWindow(wizard.get());
    QApplication::processEvents();
  }

  template <class T = QWidget>
  T* control(const std::string& name) const {
    // The lookup is by type as well as name: a control of another class counts as not found, and
    // the failure names it.
    T* found = wizard->findChild<T*>(QString::fromStdString(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  TKxEdit* edit(const std::string& name) const { return control<TKxEdit>(name); }
  TKxDicEdit* dic(const std::string& name) const { return control<TKxDicEdit>(name); }

  // Types the code into the dictionary edit and leaves it, on its page.
  void leaveWith(const std::string& name, const std::string& code, int page) {
    // The page has to be current first, because a widget on a hidden page does not receive the
    // focus until it is shown.
    wizard->GoToPage(page);
    TKxDicEdit* target = dic(name);
    target->setFocus();
    QApplication::processEvents();
    target->setText(QString::fromStdString(code));
    // Losing the focus is what runs the field's OnExit, and with it the wizard's rules or city
    // query. Without this step the marks and the city list would stay as they were.
    target->clearFocus();
    QApplication::processEvents();
  }
  void chooseBank(const std::string& bank, const std::string& accountType = "0") {
    // The account type goes in before the bank, because leaving the bank also applies the rule
    // that depends on the type. The wizard is left on page 1.
    leaveWith("ded_Sign", accountType, 2);
    leaveWith("ded_BankID", bank, 1);
  }
  void typePassword(const char* digits) {
    wizard->GoToPage(3);
    control<TBankPasswordEdit>("ed_PassWord")->setFocus();
    QTest::keyClicks(control<TBankPasswordEdit>("ed_PassWord"), digits);
  }
  // The third page as a careful trader leaves it for bank 001.
  void fillPageThree() {
    typePassword("135790");
    leaveWith("edt_Province", "32", 3);
    leaveWith("edt_City", "3205", 3);
  }
  void next(int fromPage) {
    // Going to a page runs no checks, so a test can try the checks of one page with the earlier
    // ones still incomplete.
    wizard->GoToPage(fromPage);
    control<TKxButton>("BitNext")->click();
  }
  void sign() {
    wizard->GoToPage(5);
    control<TKxButton>("BitBtn1")->click();
  }
  std::string focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
  }
  // The server also records the SQL queries, so the signings are picked out by their request code.
  // An empty result means that a check stopped the wizard before anything was sent.
  std::vector<testbed::FundRequest> signings() const {
    std::vector<testbed::FundRequest> sent;
    for (const auto& request : server.requests()) {
      if (request.code == "50003") sent.push_back(request);
    }
    return sent;
  }

  std::unique_ptr<TFrmTraderSign> wizard;
};

// Each case chooses a bank and an account type in a new wizard and compares the required marks.
// Bank 0's rules apply to every bank and the bank's own rows are laid over them, so the expected
// set is the defaults plus or minus what those rows change.
TEST_F(TraderSignTest, TheRulesMarkTheFieldsOfTheBankAndTheAccountType) {
  const std::vector<std::string> watched{"ed_CustAddress", "ed_TelNo",     "edt_Province", "edt_City",
                                         "edt_AccBankName", "ed_Email",    "ed_FaxNo",     "lb_BankSubId",
                                         "ed_PassWord",     "ed_PostCode", "ed_Relbankid", "edt_BankIDIn",
                                         "ed_relname"};
  const std::vector<std::string> defaults{"ed_CustAddress", "ed_TelNo", "edt_Province", "edt_City", "edt_AccBankName"};
  // Takes the vector by value, so the defaults are added to a copy and each case has its own full
  // list.
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.end(), defaults.begin(), defaults.end());
    return more;
  };
  const struct {
    const char* bank;
    const char* accountType;
    std::vector<std::string> required;
  } cases[] = {
      {"003", "0", defaults},  // no rows of its own: bank 0 decides
      {"001", "0", with({"ed_PassWord", "ed_PostCode"})},
      {"001", "1", with({"ed_PassWord", "ed_PostCode", "lb_BankSubId", "ed_Relbankid", "edt_BankIDIn"})},
      {"002", "0", with({"ed_relname", "ed_FaxNo"})},  // its fax row overrides the default
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bank) + " account type " + c.accountType);
    // A new wizard for each case keeps the marks of the previous bank out of this one.
    open();
    chooseBank(c.bank, c.accountType);
    for (const std::string& name : watched) {
      // Each watched field is compared both ways: a mark too many fails the test just as a missing
      // one does.
      const bool required = std::find(c.required.begin(), c.required.end(), name) != c.required.end();
      EXPECT_EQ(IsMarkedRequired(control(name)), required) << name;
    }
  }
}

// The bank stays 001 while the type goes from 0 to 1, 0 and 1 again, so the three fields must gain
// their marks, lose them and gain them back. The password's mark comes from the bank's own rules,
// which a change of type does not run again.
TEST_F(TraderSignTest, LeavingTheAccountTypeRunsItsRuleAgain) {
  open();
  chooseBank("001", "0");
  for (const char* type : {"1", "0", "1"}) {
    leaveWith("ded_Sign", type, 2);
    for (const char* name : {"lb_BankSubId", "ed_Relbankid", "edt_BankIDIn"}) {
      EXPECT_EQ(IsMarkedRequired(control(name)), std::string(type) == "1") << name << " with type " << type;
    }
    EXPECT_TRUE(IsMarkedRequired(control("ed_PassWord"))) << "the bank's other rules stay";
  }
}

// The first wizard gets a row and shows its columns beside the fixed codes for type, area and
// currency. The second gets no row, and the list used then names the nationality but not ded_Sign,
// which therefore stays as empty as the new wizard made it.
TEST_F(TraderSignTest, TheTradersRowFillsTheFieldsAndAnUnknownTraderGetsOnlyTheNationality) {
  open();
  EXPECT_EQ(edit("ed_FirmName")->text(), "北京华信商贸有限公司");
  EXPECT_EQ(edit("ed_FirmBankNo")->text(), "T10015");
  EXPECT_EQ(dic("ded_CardIDType")->Value(), "9");
  for (const auto& [name, code] : std::vector<std::pair<const char*, const char*>>{
           {"ded_Sign", "0"}, {"ded_Area", "0"}, {"ded_MoneyType", "0"}, {"ded_relcardidtype", "1"},
           {"ded_Nationality", "CHN"}}) {
    EXPECT_EQ(dic(name)->Value(), code) << name;
  }
  const std::string sql = sqlSent().back();
  // Only the part from WHERE on is compared, so a change to the column list does not break this
  // test.
  EXPECT_EQ(sql.substr(sql.find("WHERE")), "WHERE FIRMID='T10015'");

  // The quote in the account has to reach the server doubled, or it would end the SQL string
  // early: T'9 becomes 'T''9'.
  open("T'9");
  EXPECT_EQ(edit("ed_FirmName")->text(), "");
  EXPECT_EQ(dic("ded_Nationality")->Value(), "CHN");
  EXPECT_EQ(dic("ded_Sign")->Value(), "");
  EXPECT_EQ(sqlSent().back().substr(sql.find("WHERE")), "WHERE FIRMID='T''9'");
}

// Each case prepares the fields and runs one step, then expects one failure's text, page and
// focus. Several fields can be wrong at once; the expected text is then that of the first, as with
// the blank name and card, where the name is reported.
TEST_F(TraderSignTest, TheFirstFailingCheckShowsItsTextOnItsPageWithTheFocus) {
  const struct {
    const char* what;
    std::function<void(TraderSignTest&)> act;
    const char* message;
    int page;
    const char* focus;
  } cases[] = {
      {"no bank", [](TraderSignTest& t) { t.next(1); }, "银行类型不能为空!", 1, "ded_BankID"},
      {"name and card blank",
       [](TraderSignTest& t) {
         t.chooseBank("001");
         t.edit("ed_CardID")->clear();
         t.edit("ed_FirmName")->clear();
         t.next(2);
       },
       "交易商名称不能为空!", 2, "ed_FirmName"},
      {"area blank",
       [](TraderSignTest& t) {
         t.chooseBank("001");
         t.leaveWith("ded_Area", "", 2);
         t.next(2);
       },
       "区域不能为空!", 2, "ded_Area"},
      {"the bank's password first on its page",
       [](TraderSignTest& t) {
         t.chooseBank("001");
         // The phone is blank as well as the password, yet the password's text is expected, which
         // pins the order of the checks on this page.
         t.edit("ed_TelNo")->clear();
         t.next(3);
       },
       "银行密码不能为空!", 3, "ed_PassWord"},
      {"a default rule",
       [](TraderSignTest& t) {
         t.chooseBank("001");
         t.fillPageThree();
         // Spaces alone count as blank, though the edit's text is not empty.
         t.edit("ed_TelNo")->setText("  ");
         t.next(3);
       },
       "电话号码不能为空!", 3, "ed_TelNo"},
      {"e-mail without @",
       [](TraderSignTest& t) {
         t.chooseBank("001");
         t.fillPageThree();
         t.edit("ed_Email")->setText("a.b");
         t.next(3);
       },
       "电子邮件不合法,缺少@标识符!", 3, "ed_Email"},
      {"branch number of another bank's account",
       [](TraderSignTest& t) {
         // With type 1 the required mark sits on the label lb_BankSubId, while the focus must land
         // on the edit it belongs to, ed_BankSubId.
         t.chooseBank("001", "1");
         t.next(4);
       },
       "银行行号不能为空!", 4, "ed_BankSubId"},
      {"the agent's certificate",
       [](TraderSignTest& t) {
         t.chooseBank("002");
         t.edit("ed_relcardid")->clear();
         t.next(4);
       },
       "证件号码不能为空!", 4, "ed_relcardid"},
      {"signing with page 2 incomplete",
       [](TraderSignTest& t) {
         t.chooseBank("001");
         t.edit("ed_CardID")->clear();
         // Signing starts from page 5 and must lead back to page 2, so its checks cover more than
         // the page on show.
         t.sign();
       },
       "证件编号不能为空!", 2, "ed_CardID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    c.act(*this);
    QApplication::processEvents();
    // An assertion, not an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(seam.requests().empty());
    const auto box = seam.requests().back();
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, "系统提示");
    EXPECT_EQ(box.number, platform::MB_ICONERROR);
    EXPECT_EQ(wizard->ActivePage(), c.page);
    EXPECT_EQ(focused(), c.focus);
    // A failed check must stop the step before any signing reaches the server.
    EXPECT_TRUE(signings().empty());
  }
}

// Five pages share four steps, so pages 3 and 4 both mark Lbl3 and page 5 marks Lbl4. Every step's
// font is compared on every page, which also catches a mark left behind on the step before.
TEST_F(TraderSignTest, PagingMarksTheStepAndDisablesTheButtonsAtTheEnds) {
  open();
  chooseBank("001");
  const struct {
    int page;
    const char* step;
    bool up, next;
  } cases[] = {{1, "Lbl1", false, true}, {2, "Lbl2", true, true}, {3, "Lbl3", true, true},
               {4, "Lbl3", true, true},  {5, "Lbl4", true, false}};
  for (const auto& c : cases) {
    wizard->GoToPage(c.page);
    EXPECT_EQ(control("BitUp")->isEnabled(), c.up) << c.page;
    EXPECT_EQ(control("BitNext")->isEnabled(), c.next) << c.page;
    for (const char* step : {"Lbl1", "Lbl2", "Lbl3", "Lbl4"}) {
      const auto font = control<platform::Label>(step)->textFont();
      const bool active = std::string(step) == c.step;
      EXPECT_EQ(font.color, active ? 255 : platform::clBlack) << c.page << step;
      EXPECT_EQ(font.style, active ? platform::fsBold : 0) << c.page << step;
    }
  }
  wizard->GoToPage(5);
  control<TKxButton>("BitUp")->click();
  EXPECT_EQ(wizard->ActivePage(), 4) << "back needs no checks";
}

// Today's date and time vary; the golden file holds every other field in wire order.
std::string bodyWithoutTheClock(const testbed::FundRequest& request) {
  // Names and values are parallel lists. The values travel as GBK and are converted, so that they
  // compare with a golden file kept in the encoding of the sources.
  std::string body;
  for (size_t i = 0; i < request.names.size(); ++i) {
    const std::string value = platform::fromGbk(request.values[i]);
    if (request.names[i] == "TradeDate" || request.names[i] == "TradeTime") {
      // The two clock fields are checked by length only: eight characters for the date and six for
      // the time. They are then left out of the body.
      EXPECT_EQ(value.size(), request.names[i] == "TradeDate" ? 8u : 6u);
      continue;
    }
    body += request.names[i] + "=" + value + "\n";
  }
  return body;
}

std::string golden(const char* name) {
  // TEST_DATA_DIR must be set in the environment. Binary mode keeps the file's line ends as
  // stored, to match the bare line feeds of the body. A file that cannot be opened gives empty
  // text.
  std::ifstream file(std::string(std::getenv("TEST_DATA_DIR")) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Walks the pages in order with Next, so each page's checks have to pass on the way, and compares
// the one request sent with the golden file.
TEST_F(TraderSignTest, SigningSendsEveryFieldTrimmedAndClosesWithOk) {
  open();
  chooseBank("001");
  next(1);
  next(2);
  fillPageThree();
  QTest::keyClicks(control<TBankPasswordEdit>("ed_PassWord"), "8");  // a seventh digit goes nowhere
  // The spaces at both ends are there to be trimmed: the golden file fails the test if they reach
  // the wire.
  edit("ed_BankAddress")->setText("  江苏省苏州市人民路100号 ");
  next(3);
  leaveWith("edt_AcctType", "1", 4);
  leaveWith("edt_BankIDIn", "102", 4);
  next(4);
  // Stops here if a check held the wizard back, and prints the text of the last box, which tells
  // which check it was.
  ASSERT_EQ(wizard->ActivePage(), 5) << (seam.requests().empty() ? "" : seam.requests().back().text);
  sign();
  const auto sent = signings();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].bankId, "001");
  EXPECT_EQ(sent[0].subCode, "00");
  EXPECT_EQ(bodyWithoutTheClock(sent[0]), golden("sign_request_001.txt"));
  EXPECT_EQ(seam.requests().back().text, "签约成功!请重新登录转账界面进行转账!");
  EXPECT_EQ(seam.requests().back().number, platform::MB_ICONINFORMATION);
  EXPECT_EQ(wizard->result(), platform::mrOk);
  EXPECT_FALSE(wizard->isVisible());
}

// Bank 003 has only the default rules, so no password is typed. The checks pass and one request
// does go out; it is the server that refuses it. The wizard must stay open so that the trader can
// correct the account and try again.
TEST_F(TraderSignTest, ARefusedSigningIsShownAndTheWizardStaysOnItsLastPage) {
  open();
  chooseBank("003");
  edit("ed_CustBankAcctNo")->setText("0000123");
  leaveWith("edt_Province", "32", 3);
  leaveWith("edt_City", "3205", 3);
  sign();
  ASSERT_EQ(signings().size(), 1u);
  // The text joins the return code and the server's message with a colon: "30012", then ":" and
  // the message.
  EXPECT_EQ(seam.requests().back().text, "执行签约业务失败!30012:银行账号不存在");
  EXPECT_EQ(seam.requests().back().number, platform::MB_ICONERROR);
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_EQ(wizard->ActivePage(), 5);
}

// Bank 005 signs on the web, so Next on page 1 asks first. The page opens only after a yes and
// only for an http or https address. A program path or a file address stays unopened even with a
// yes.
TEST_F(TraderSignTest, AWebSigningBankAsksAndOpensOnlyAWebAddress) {
  const struct {
    const char* url;
    int answer;
    bool opened;
  } cases[] = {
      {"http://127.0.0.1:9/sign", platform::IDYES, true},
      {"http://127.0.0.1:9/sign", platform::IDNO, false},
      {"https://127.0.0.1:9/sign?a=1", platform::IDYES, true},
      {"C:\\WINDOWS\\system32\\cmd.exe", platform::IDYES, false},
      {"file:///etc/passwd", platform::IDYES, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Has to come before open(), which loads the dictionaries the wizard later takes the bank's
    // address from.
    testbed::answerSqlQueries(server, c.url);
    std::vector<std::string> opened;
    // Takes the place of the real opener while it is in scope, so the test sees which addresses
    // would be opened.
    platform::ScopedUrlOpener opener([&](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    open();
    seam.defaultAnswer = c.answer;
    leaveWith("ded_BankID", "005", 1);
    next(1);
    // The question is the first box; a yes to an address that is not a web page brings a second
    // one after it, so back() would not do.
    EXPECT_EQ(seam.requests().front().text, "该签约银行需跳转到Web签约界面签约,确定跳转吗?");
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(wizard->isVisible(), !c.opened);
    // One comparison serves both outcomes: an opened address ends the wizard with mrOk, anything
    // else leaves it on page 1.
    EXPECT_EQ(c.opened ? wizard->result() : wizard->ActivePage(), c.opened ? platform::mrOk : 1);
  }
}

// Province 32 loads three cities and leaving it again unchanged keeps city 3205. Province 11 then
// loads its own list and clears the city, and an empty province leaves a single entry asking for
// one.
TEST_F(TraderSignTest, TheCitiesFollowAChangedProvinceOnly) {
  open();
  leaveWith("edt_Province", "32", 3);
  EXPECT_EQ(dicStore().Entries("City"), "3201\t南京市\r\n3202\t无锡市\r\n3205\t苏州市");
  leaveWith("edt_City", "3205", 3);
  leaveWith("edt_Province", "32", 3);
  EXPECT_EQ(dic("edt_City")->Value(), "3205") << "an unchanged province keeps the city";
  leaveWith("edt_Province", "11", 3);
  EXPECT_EQ(dic("edt_City")->Value(), "");
  EXPECT_EQ(dicStore().Entries("City"), "1101\t北京市");
  leaveWith("edt_Province", "", 3);
  EXPECT_EQ(dicStore().Entries("City"), "--\t请选择省");
  // Called directly, as the point is the SQL alone: the quote in the code must arrive doubled.
  GetCityByProvince("3'2");
  const std::string sql = sqlSent().back();
  EXPECT_EQ(sql.substr(sql.rfind('=')), "='3''2'");
}

// Next on page 1 looks up values of bank 002 alone. The load that follows must still list all the
// banks, so that lookup may not narrow the shared bank data.
TEST_F(TraderSignTest, AfterAWizardLookedABankUpASecondLoadStillOffersEveryBank) {
  open();
  leaveWith("ded_BankID", "002", 1);
  next(1);
  sign();
  ASSERT_TRUE(InitDicInfo());
  EXPECT_EQ(dicStore().Entries("BankID"), "001\t工商银行\r\n002\t建设银行\r\n003\t农业银行\r\n005\t招商银行\r\n");
}

TEST_F(TraderSignTest, AFailedCityQueryIsShownByTheWizardsHandlerWhichGoesWithIt) {
  bool before = false;
  // The test's own handler goes in before the wizard opens, so it is the one the wizard replaces
  // and has to bring back. While the wizard is open it must see nothing.
  const auto previous = platform::SetApplicationExceptionHandler([&](const std::exception&) { before = true; });
  open();
  // Scripted after open(), so the dictionaries and the trader load normally and only the city
  // query fails.
  server.script("80003", [](const testbed::FundRequest&) {
    return std::vector{testbed::FundAction::send(testbed::errorPacket("80003", "80001", "no"))};
  });
  leaveWith("edt_Province", "32", 3);
  QApplication::processEvents();
  EXPECT_EQ(seam.requests().back().text, "GetCityByProvince取市信息失败!");
  EXPECT_EQ(seam.requests().back().number, platform::MB_ICONINFORMATION);
  EXPECT_FALSE(dicStore().Entries("City"));
  EXPECT_FALSE(before);
  wizard->close();
  platform::HandleApplicationException(std::runtime_error("after"));
  EXPECT_TRUE(before) << "the handler the wizard replaced is back";
  // Puts back the handler from before the test, as this one refers to a local variable that is
  // about to end.
  platform::SetApplicationExceptionHandler(previous);
}

// Replies the reader cannot take, or without the columns asked for, show
// the wizard's own failure texts, each once, never the reader's words.
TEST_F(TraderSignTest, MalformedRepliesShowTheWizardsTextsEachOnce) {
  open();
  // The answers change only after open() has loaded everything. The city reply lacks the cname
  // column, while the branch list and the trader replies cannot be read at all.
  testbed::answerSqlQueriesWith(server, testing::kWebSignUrl,
                                {{"select ccode,cname", testbed::stringDataPacket({"ccode"}, {{"3201"}})},
                                 {"Select * from sysRepositoryManager", testbed::unreadableDataPacket()},
                                 {"SELECT FULLNAME", testbed::unreadableDataPacket()}});
  // Repeats the lookup that open() had already done with a good reply, this time against the
  // unreadable one.
  wizard->SetTrader("T10015");
  EXPECT_EQ(boxes(), std::vector<std::string>{"加载交易商信息失败!返回的数据无法读取"});

  seam.clear();
  chooseBank("002");
  wizard->GoToPage(4);
  auto* branch = control<TKxLookupComboBox>("ed_BankSubId");
  // The field is entered twice, since each entry asks for the branch list; the failed load may
  // show its box on the first entry only.
  for (int entry = 0; entry < 2; ++entry) {
    branch->setFocus();
    QApplication::processEvents();
    control("ed_Relbankid")->setFocus();
    QApplication::processEvents();
  }
  EXPECT_EQ(branch->Properties(), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{"取sysRepositoryManager数据失败!"}) << "asked once, for both entries";

  // The failed city query keeps the trader in the province, as any error on leaving a field does.
  seam.clear();
  // The error arises while the focus is leaving the province, hence the check at the end that the
  // focus is back there.
  leaveWith("edt_Province", "32", 3);
  QApplication::processEvents();
  EXPECT_EQ(boxes(), std::vector<std::string>{"GetCityByProvince取市信息失败!"});
  EXPECT_FALSE(dicStore().Entries("City"));
  EXPECT_EQ(focused(), "edt_Province");
}

// Entering the field attaches the list filtered by bank 002, which leaves two records. Closing the
// window must detach it again, because the lists are freed with the window.
TEST_F(TraderSignTest, TheBranchListIsTheChosenBanksAndGoesWithTheWindow) {
  open();
  chooseBank("002");
  wizard->GoToPage(4);
  auto* branch = control<TKxLookupComboBox>("ed_BankSubId");
  branch->setFocus();
  QApplication::processEvents();
  ASSERT_NE(branch->Properties(), nullptr);
  EXPECT_EQ(branch->Properties()->ListSource->filter(), " bankid='002'");
  EXPECT_EQ(branch->Properties()->ListSource->recordCount(), 2);
  branch->SetEditValue("105290000012");
  EXPECT_EQ(branch->text(), "105290000012");
  wizard->close();
  EXPECT_EQ(branch->Properties(), nullptr);
}

}  // namespace
}  // namespace cashgate
