/*
 * Paints the login window twice, short and with its settings opened, next to each other on the
 * sheet login_window. It drives a real TfrmLoginMoney over a temporary Bank.ini: trader and
 * password are filled in for the first picture, then btnSet is clicked for the second. The
 * application path must be set before the window is made and is cleared once the window is closed.
 */
#include "cashgate/gallery/sheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include "cashgate/core/app_path.h"
#include "cashgate/gallery/window_pictures.h"
#include "cashgate/login/login_money.h"
#include "controls/combo_box.h"
#include "controls/custom_button.h"
#include "controls/gallery/gallery_support.h"
#include "controls/kx_edit.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"  // writeBytes

namespace cashgate::sheets {

void loginWindowSheet() {
  // Two listed servers where nothing answers, so the host check ends at once.
  QTemporaryDir folder;
  platform::testing::writeBytes(std::filesystem::path(folder.path().toStdString()) / "Bank.ini",
                                platform::toGbk("[MoneyServer]\r\nCount=2\r\n"
                                                "[MoneyServer1]\r\nServerName=资金中间件一\r\nServerIP=127.0.0.1\r\nPort=1\r\n"
                                                "[MoneyServer2]\r\nServerName=资金中间件二\r\nServerIP=127.0.0.1\r\nPort=2\r\n"));
  setAppPath(folder.path().toStdString());
  TfrmLoginMoney login;
  login.SetTraderID("T0012345");
  login.SetServerListVisible(true);
  login.show();
  login.findChild<TKxEdit*>("txtPass")->setText("123456");
  // Lets pending layout and paint events run, so the picture shows the finished window.
  QApplication::processEvents();
  const QImage shortWindow = login.grab().toImage();
  login.findChild<TKxButton*>("btnSet")->click();
  login.findChild<QCheckBox*>("ChkAuto")->setChecked(false);
  // Indexes count from 0, so this picks the second entry.
  login.findChild<TKxComboBox*>("txtHost")->setItemIndex(1);
  QApplication::processEvents();
  const QImage tallWindow = login.grab().toImage();
  login.close();
  setAppPath({});
  gallery::save(besideEachOther({{login.windowTitle(), shortWindow}, {login.windowTitle() + "（设置）", tallWindow}}),
                "login_window");
}

}  // namespace cashgate::sheets
