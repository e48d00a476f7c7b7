/*
 * Runs the transfer window against the testbed fund server and saves its pages in pairs. A login
 * fills the shared bank list, the window is built on it, and each page is then filled in or
 * queried through its own controls before it is grabbed. This happens twice: once for a trader
 * whose window supplies nearly all the pages, and once for a trader with two accounts, for the web
 * deposit page. The bank list, the current bank and the two paths are shared by the whole program,
 * so they are set before a window opens and cleared after the last one is gone.
 */
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/host_folder.h"
#include "cashgate/core/requests.h"
#include "cashgate/core/window_messages.h"
#include "cashgate/gallery/sheets.h"
#include "cashgate/gallery/window_pictures.h"
#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/balance_pages.h"
#include "cashgate/transfer/cashgate_window.h"
#include "cashgate/transfer/deposit_page.h"
#include "cashgate/transfer/details_page.h"
#include "cashgate/transfer/exchange_page.h"
#include "cashgate/transfer/market_page.h"
#include "cashgate/transfer/password_page.h"
#include "cashgate/transfer/transfer_page.h"
#include "controls/combo_box.h"
#include "controls/custom_button.h"
#include "controls/gallery/gallery_support.h"
#include "controls/kx_memo.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"  // writeBytes
#include "platform/window/recording_dialog_seam.h"
#include "testbed/fund/fund_server.h"
#include "testbed/fund/login_answers.h"
#include "testbed/fund/transfer_answers.h"

namespace cashgate::sheets {
namespace {

// The demo's Bank.ini: the message texts and the transfer window's sections.
std::string bankIni() {
  // The path is a macro set by the build. A file that cannot be opened adds nothing, and the text
  // then holds the message texts alone.
  std::ifstream file(TRANSFER_WINDOW_INI);
  std::stringstream sections;
  sections << file.rdbuf();
  std::string text = "[Values]\nhn0001=连接资金中间件失败:\nhn0002=已连接资金中间件 %s:%d\nhn0004=无法读取应答数据\n"
                     "hn0005=时间:\nhn0006=交易商:\nhn0007=信息:\nhn0008=成功\nhn0009=失败:\n" +
                     sections.str();
  std::string out;
  // Puts a carriage return before each line feed, so "[Values]\nhn0001" becomes
  // "[Values]\r\nhn0001".
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Sends real key clicks one character at a time, so the edit's key handling runs, which setText
// would pass by.
void type(QWidget* edit, const char* text) { QTest::keyClicks(edit, text); }

}  // namespace

void transferWindowSheets() {
  testbed::FundServer fund;
  testbed::answerLogins(fund, "");
  testbed::answerTransfers(fund, "http://127.0.0.1:1");
  QTemporaryDir folder;
  platform::testing::writeBytes(std::filesystem::path(folder.path().toStdString()) / "Bank.ini",
                                platform::toGbk(bankIni()));
  setAppPath(folder.path().toStdString());
  setHostFolder(folder.path().toStdString());
  // The requests' boxes are recorded, not shown.
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs(dialogs);

  // Logs the trader in and opens a window on the result. The login object ends with this call, so
  // its rows are copied into the shared bank list. The current bank is reset first, so nothing
  // picked for an earlier trader carries over, and the window is built only once all of this is in
  // place.
  const auto openFor = [&](const char* trader) {
    TBankLogin login;
    login.Paras.Host = "127.0.0.1";
    login.Paras.Port = fund.port();
    login.Paras.TraderID = trader;
    login.Paras.Password = "123456";
    login.Execute();
    bankUnit().BankListData.copyFrom(login.Results);
    CurBank() = {};
    CurBank().LoginPwd = "123456";
    auto window = std::make_unique<TfrmCashgate>();
    window->SetTraderID(trader);
    window->show();
    QApplication::processEvents();
    return window;
  };
  // Turns to the page and lets events run so it is laid out before the grab. The window is left on
  // that page.
  const auto picture = [](TfrmCashgate& window, int page) {
    window.PageControl()->setCurrentIndex(page);
    QApplication::processEvents();
    return window.grab().toImage();
  };

  std::unique_ptr<TfrmCashgate> window = openFor("T0001");
  TfrmCashgate& w = *window;
  // Queries the details now, so the rows are there when that page is pictured further down.
  w.detailsPage().btnOk2->click();
  TransferPage& transfer = w.transferPage();
  transfer.txtIO1->setItemIndex(1);
  // Called directly after the index is set, so the page has adapted to the direction before the
  // other fields are filled.
  transfer.DirectionChanged();
  transfer.txtMoney1->setText("1234.56");
  transfer.txtMemo1->setPlainText("货款入金");
  type(transfer.passwords.txtMoneyPass, "135790");
  const QImage transferPage = picture(w, TfrmCashgate::Transfer);
  const QImage detailsPage = picture(w, TfrmCashgate::Details);

  PasswordPage& password = w.passwordPage();
  type(password.txtOldPass, "123456");
  type(password.txtNewPass1, "654321");
  const QImage passwordPage = picture(w, TfrmCashgate::Password);

  // The password is typed before the button is clicked, because the click starts the query. The
  // card balance and market pages below keep the same order.
  type(w.supervisedBalancePage().passwords.txtBankPass, "1111");
  w.supervisedBalancePage().btnQuery->click();
  const QImage supervisedPage = picture(w, TfrmCashgate::SupervisedBalance);
  type(w.cardBalancePage().passwords.txtMoneyPass, "2222");
  w.cardBalancePage().btnQuery->click();
  const QImage cardPage = picture(w, TfrmCashgate::CardBalance);

  ExchangePage& exchange = w.exchangePage();
  exchange.btnFind6->click();
  exchange.txtMoney6->setText("1000");
  const QImage exchangePage = picture(w, TfrmCashgate::Exchange);

  type(w.marketPage().passwords.txtMoneyPass, "3333");
  w.marketPage().BitBtn1->click();
  const QImage marketPage = picture(w, TfrmCashgate::Market);

  DepositPage& deposit = w.depositPage();
  deposit.BitBtn3->click();
  deposit.edtRelName->setText("张三");
  deposit.edtRelBank->setText("招商银行");
  deposit.edtRelAccount->setText("6214830000001111");
  const QImage depositPage = picture(w, TfrmCashgate::Deposit);

  // A refused request leaves a red block in the log.
  w.detailsPage().txtMemo2->setPlainText("error");
  w.detailsPage().btnOk2->click();
  // The log comes last for this window, after the queries of the other pages and the refused one.
  const QImage logPage = picture(w, TfrmCashgate::Log);
  // Destroys the first window before openFor replaces the bank list and the current bank it was
  // built on. Assigning the new window directly would keep the old one alive during that login.
  // From here on w and the page references taken from it must not be used.
  window.reset();

  // Two accounts, the second picked: its bank takes deposits on its web pages and asks its own password for them.
  window = openFor("T001");
  platform::DataSet& banks = bankUnit().BankListData;
  // With two accounts the last row is the second one. Its fields are copied one by one into the
  // current bank, so the login password set by openFor stays.
  banks.last();
  CurBank().BankID = banks.text("BankID");
  CurBank().BankName = banks.text("BankName");
  CurBank().CustBankAcctNo = banks.text("CustBankAcctNo");
  // Set by hand and not taken from the row.
  CurBank().BankType = 1;
  // Delivered straight to the window's handler, and only after the current bank is filled in,
  // since the message itself carries no account.
  window->handleMessage(WM_BANKMSG, kBankPicked, 0);
  window->transferPage().txtIO1->setItemIndex(1);
  window->transferPage().DirectionChanged();
  const QImage webPage = picture(*window, TfrmCashgate::Transfer);
  window.reset();

  // Both windows are destroyed by now, so the shared state can be emptied.
  bankUnit().BankListData.close();
  CurBank() = {};
  setAppPath({});
  setHostFolder({});
  const QString title = "客户端出入金";
  gallery::save(besideEachOther({{title + "：出入金（一个账户）", transferPage}, {title + "：网银入金（选了第二个账户）", webPage}}),
                "transfer_window_money");
  gallery::save(besideEachOther({{title + "：查询转账明细", detailsPage}, {title + "：修改资金密码", passwordPage}}),
                "transfer_window_details_password");
  gallery::save(besideEachOther({{title + "：查询银行监管余额", supervisedPage}, {title + "：查银行资金余额", cardPage}}),
                "transfer_window_balances");
  gallery::save(besideEachOther({{title + "：购汇结汇", exchangePage}, {title + "：查询市场资金", marketPage}}),
                "transfer_window_exchange_market");
  gallery::save(besideEachOther({{title + "：入金登记申请", depositPage}, {title + "：日志", logPage}}),
                "transfer_window_deposit_log");
}

}  // namespace cashgate::sheets
