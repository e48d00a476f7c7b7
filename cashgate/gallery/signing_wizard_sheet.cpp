/*
 * Fills in the signing wizard against the testbed fund server and saves pictures of its five pages
 * and of two pick lists. The folder with Bank.ini and the code tables, the server's address and
 * the dialog seam are all set up before InitDicInfo loads the dictionaries, because the wizard and
 * the pick lists draw on them. The fields are filled first and the pages grabbed afterwards in one
 * pass, so every page shows the finished entries.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <filesystem>

#include "cashgate/controls/dic_edit.h"
#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/host_folder.h"
#include "cashgate/core/scramble.h"
#include "cashgate/dictionaries/dic_check_list.h"
#include "cashgate/dictionaries/dic_store.h"
#include "cashgate/dictionaries/init_dic_info.h"
#include "cashgate/gallery/sheets.h"
#include "cashgate/gallery/window_pictures.h"
#include "cashgate/signing/bank_password_edit.h"
#include "cashgate/signing/trader_sign.h"
#include "controls/gallery/gallery_support.h"
#include "controls/kx_edit.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"  // writeBytes
#include "platform/window/recording_dialog_seam.h"
#include "testbed/code_tables/code_tables.h"
#include "testbed/fund/fund_server.h"
#include "testbed/fund/sql_answers.h"

namespace cashgate::sheets {
namespace {

// Types the code into the dictionary edit and leaves it, so its exit rules run.
void leaveWith(TFrmTraderSign& wizard, const char* name, const char* code, int page) {
  // The page is turned first because an edit on a hidden page does not get the focus. Events run
  // before the text is set, so entering is over by then, and clearFocus then causes the focus-out
  // that leaving by hand would. The name must belong to an edit in the wizard, as findChild
  // returns null otherwise.
  wizard.GoToPage(page);
  auto* edit = wizard.findChild<TKxDicEdit*>(name);
  edit->setFocus();
  QApplication::processEvents();
  edit->setText(QString::fromUtf8(code));
  edit->clearFocus();
  QApplication::processEvents();
}

// Sends one key press per character straight to the edit, so its own key handling sees them. For
// '7' the key is Qt::Key_0 + 7, that is Qt::Key_7, with the text "7". The sum holds for the digits
// 0 to 9 only.
void typeDigits(QWidget* edit, const char* digits) {
  edit->setFocus();
  for (const char* d = digits; *d; ++d) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (*d - '0'), Qt::NoModifier, QString(QChar(*d)));
    QApplication::sendEvent(edit, &press);
  }
}

// The result of Entries is dereferenced at once, so the dictionary must have been loaded before.
QImage pickList(const std::string& dic, int selected) {
  Tfrm_DicCheckList list(PickLines(*dicStore().Entries(dic)), selected);
  list.move(0, 0);
  list.show();
  QApplication::processEvents();
  return list.grab().toImage();
}

}  // namespace

void signingWizardSheet() {
  // The fund server of the testbed answers the library's SQL; the caller's
  // folder holds the XML code tables.
  testbed::FundServer server;
  testbed::answerSqlQueries(server, "http://127.0.0.1:9/sign");
  QTemporaryDir folder;
  const std::filesystem::path path = folder.path().toStdString();
  platform::testing::writeBytes(path / "Bank.ini", platform::toGbk("[system]\r\nTimeOut=2000\r\n"));
  testbed::copyCodeTables(path);
  setAppPath(path.string());
  setHostFolder(path.string());
  BankUnit& unit = bankUnit();
  unit.SessionKey = std::string(kInitialSessionKey);
  unit.LoginInfo = {"127.0.0.1", server.port(), "T10015", "", 2000};
  platform::RecordingDialogSeam boxes;
  platform::ScopedDialogSeam useBoxes{boxes};
  // Without the dictionaries there is nothing to show, and no picture is saved.
  if (!InitDicInfo()) return;

  std::vector<std::pair<QString, QImage>> pages;
  {
    TFrmTraderSign wizard;
    wizard.SetTrader("T10015");
    wizard.show();
    // Qt gives keyboard focus only within the active window, and leaveWith depends on real focus
    // changes.
    QApplication::setActiveWindow(&wizard);
    // Bank 001 with another bank's account: its own rules and the account type's mark more fields.
    leaveWith(wizard, "ded_Sign", "1", 2);
    leaveWith(wizard, "ded_BankID", "001", 1);
    wizard.GoToPage(3);
    typeDigits(wizard.findChild<TBankPasswordEdit*>("ed_PassWord"), "1357");
    // The province goes in before the city, whose code 3205 begins with the province's 32.
    leaveWith(wizard, "edt_Province", "32", 3);
    leaveWith(wizard, "edt_City", "3205", 3);
    wizard.findChild<TKxEdit*>("ed_Email")->setFocus();
    // Wizard pages count from 1, so page 1 lands in pages[0] and page 5 in pages[4]. The two pick
    // lists added below become pages[5] and pages[6].
    for (int page = 1; page <= 5; ++page) {
      wizard.GoToPage(page);
      QApplication::processEvents();
      pages.push_back({wizard.windowTitle() + QString(" — 第%1页").arg(page), wizard.grab().toImage()});
    }
    wizard.close();
  }
  pages.push_back({"选择列表: 银行类型", pickList("BankID", 0)});
  pages.push_back({"选择列表: 市", pickList("City", 2)});
  // The paths are cleared only after the wizard is gone and the pick lists are drawn.
  setAppPath({});
  setHostFolder({});
  gallery::save(aboveEachOther(besideEachOther({pages[0], pages[1]}), besideEachOther({pages[2], pages[3]})),
                "signing_wizard_pages");
  gallery::save(besideEachOther({pages[4], pages[5], pages[6]}), "signing_wizard_end");
}

}  // namespace cashgate::sheets
