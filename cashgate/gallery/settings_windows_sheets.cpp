/*
 * Draws the gallery pictures of the server list, the speed test, the proxy settings and the IP
 * edit. Except for the IP edit, a sheet first writes a temporary Bank.ini and points the
 * application path at it, and only then builds its windows. Each window is shown and grabbed as an
 * image at the state wanted, and the images are joined into one picture per sheet. The application
 * path and the proxy settings in bankUnit() are shared by the whole program, so the sheets put
 * them back to empty values when done.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "cashgate/controls/ip_edit.h"
#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/gallery/sheets.h"
#include "cashgate/gallery/window_pictures.h"
#include "cashgate/settings/config_set.h"
#include "cashgate/settings/proxy_set.h"
#include "cashgate/settings/server_edit.h"
#include "cashgate/settings/test_speed.h"
#include "controls/gallery/gallery_support.h"
#include "controls/kx_edit.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"  // writeBytes
#include "platform/loop/test_main_loop.h"
#include "platform/net/tcp_listener.h"
#include "testbed/proxy/proxy_server.h"

namespace cashgate::sheets {
namespace {

// A library folder whose Bank.ini holds the text, for the life of the object.
class Library {
 public:
  // The text is converted to GBK before it is written. The path is set after the file exists, and
  // it replaces whatever path an earlier, still living Library had set.
  explicit Library(const std::string& bankIni) {
    platform::testing::writeBytes(std::filesystem::path(folder_.path().toStdString()) / "Bank.ini",
                                  platform::toGbk(bankIni));
    setAppPath(folder_.path().toStdString());
  }
  // The body runs before folder_ is destroyed, so the application path stops naming the folder
  // before the folder is deleted.
  ~Library() { setAppPath({}); }

 private:
  QTemporaryDir folder_;
};

std::string server(int n, const std::string& name, const std::string& ip, const std::string& port) {
  return "[MoneyServer" + std::to_string(n) + "]\r\nServerName=" + name + "\r\nServerIP=" + ip + "\r\nPort=" + port + "\r\n";
}

// Events are processed between show and grab so that pending layout and focus changes are in the
// image. The window stays open afterwards and can be pictured again in a later state.
QImage picture(QWidget& window) {
  window.show();
  QApplication::processEvents();
  return window.grab().toImage();
}

}  // namespace

void serverListSheet() {
  Library library("[MoneyServer]\r\nCount=3\r\n" + server(1, "上海主站", "10.18.20.11", "11111") +
                  server(2, "北京备用", "fund.example.com", "11112") + server(3, "深圳", "192.168.100.200", "8080"));
  TfrmConfigSet list("MoneyServer");
  // Taken before the record moves, so the list appears as it opened. The add and modify windows
  // below both work on this list's own rows, so the list has to outlive them.
  const QImage listPicture = picture(list);
  list.Rows().setRecNo(2);
  TfrmConfig add;
  add.SetServer(&list.Rows(), TfrmConfig::mdAdd);
  add.findChild<TKxEdit*>("txtServerName")->setText("广州");
  add.findChild<QCheckBox*>("chkNext")->setChecked(true);
  TfrmConfig modify;
  modify.SetServer(&list.Rows(), TfrmConfig::mdModify);
  gallery::save(besideEachOther({{list.windowTitle(), listPicture},
                                 {add.windowTitle() + "（添加）", picture(add)},
                                 {modify.windowTitle() + "（修改）", picture(modify)}}),
                "server_list");
}

void speedTestSheet() {
  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop(loop);
  platform::TcpListener first, second, waiting;
  // The temporary listener is destroyed at the end of this statement. What remains is a port
  // number that was just free and that none of the three living listeners holds.
  const uint16_t closed = platform::TcpListener().port();
  // Through a proxy that keeps one connect waiting, so that server is still under test when stopped.
  testbed::ProxyServer proxy;
  proxy.delay(waiting.port(), 20000);
  Library library("[MoneyServer]\r\nCount=5\r\n" + server(1, "上海主站", "127.0.0.1", std::to_string(first.port())) +
                  server(2, "北京备用", "127.0.0.1", std::to_string(closed)) + server(3, "未配置地址", "", "") +
                  server(4, "深圳", "127.0.0.1", std::to_string(second.port())) +
                  server(5, "广州", "127.0.0.1", std::to_string(waiting.port())));
  // The proxy is switched on before the speed test window is built, so its connects go through the
  // testbed proxy, where the delay for the fifth server applies.
  bankUnit().SocksParam.UseSocks = true;
  bankUnit().SocksParam.SocksPort = proxy.port();
  TfrmTestSpeed speed;
  speed.LoadServers("MoneyServer");
  const QImage loaded = picture(speed);
  speed.Test().Start();
  // Rows count from 0 while the sections count from 1: rows 0, 1 and 3 are servers 1, 2 and 4, and
  // each must have ended, as connected or timed out. Row 2 has no address and is not waited for.
  // Row 4 must still be under test at that same moment, or the second picture would show no
  // running test.
  loop.pumpUntil([&] {
    for (int row : {0, 1, 3}) {
      const std::string state = speed.Test().GetRow(row)[SpeedTest::colState];
      if (state != "连接成功" && state != "连接超时") return false;
    }
    return speed.Test().GetRow(4)[SpeedTest::colState] == "正在检测";
  });
  const QImage testing = picture(speed);
  speed.Test().Stop();
  // Lets work queued by the stop run before the last picture is taken.
  loop.processPending();
  const QImage stopped = picture(speed);
  speed.close();
  bankUnit().SocksParam = {};
  gallery::save(aboveEachOther(besideEachOther({{speed.windowTitle() + "（载入）", loaded},
                                                {speed.windowTitle() + "（测试中）", testing}}),
                               besideEachOther({{speed.windowTitle() + "（中断后）", stopped}})),
                "speed_test");
}

void proxySettingsSheet() {
  // The address and port are stored although UseSocks is 0, so the first window has values to load
  // while the proxy is off.
  Library off("[SocksParam]\r\nUseSocks=0\r\nSocksType=2\r\nSocksHost=10.0.0.8\r\nSocksPort=1080\r\n");
  TfrmProxySet plain;
  const QImage plainPicture = picture(plain);
  // The earlier Library stays alive, but the path now leads to this one's folder, so the next
  // window built belongs to this text. Each window is pictured before the next Library moves the
  // path again.
  Library on("[SocksParam]\r\nUseSocks=1\r\nSocksType=0\r\nSocksHost=192.168.10.254\r\nSocksPort=1080\r\n"
             "SocksAuth=1\r\nSocksUsername=trader01\r\nSocksPassword=secret8\r\n");
  TfrmProxySet login;
  const QImage loginPicture = picture(login);
  Library named("[SocksParam]\r\nUseSocks=1\r\nSocksType=3\r\nSocksHost=proxy.example.com\r\nSocksPort=3128\r\n");
  TfrmProxySet byName;
  const QImage namePicture = picture(byName);
  // A port no connection can use shows as stored; "应  用" refuses it.
  Library badPort("[SocksParam]\r\nUseSocks=1\r\nSocksType=2\r\nSocksHost=10.0.0.8\r\nSocksPort=70000\r\n");
  // 70000 lies above 65535, the highest TCP port.
  TfrmProxySet unusable;
  const QImage portPicture = picture(unusable);
  bankUnit().SocksParam = {};
  gallery::save(aboveEachOther(besideEachOther({{plain.windowTitle() + "（不用代理）", plainPicture},
                                                {login.windowTitle() + "（SOCK4，身份验证）", loginPicture},
                                                {byName.windowTitle() + "（主机名）", namePicture}}),
                               besideEachOther({{unusable.windowTitle() + "（端口超出范围）", portPicture}})),
                "proxy_settings");
}

void ipEditSheet() {
  gallery::Sheet sheet(3, 190, 56, 6);
  // Gets no text, so it shows what a newly built edit holds.
  sheet.add<TIPEdit>("0.0.0.0");
  sheet.add<TIPEdit>("192.168.1.10")->SetIPText("192.168.1.10");
  sheet.add<TIPEdit>("255.255.255.255")->SetIPText("255.255.255.255");
  sheet.add<TIPEdit>("空白")->Clear();
  auto* disabled = sheet.add<TIPEdit>("禁用");
  disabled->SetIPText("10.0.0.1");
  disabled->setEnabled(false);
  auto* typing = sheet.add<TIPEdit>("输入了一半");
  typing->Clear();
  // The edit is made of several line edits. Filling only the first two that are found, with 172
  // and 16, leaves the others as Clear left them, which gives the half typed address.
  const QList<QLineEdit*> fields = typing->findChildren<QLineEdit*>();
  fields[0]->setText("172");
  fields[1]->setText("16");
  sheet.save("ip_edit");
}

}  // namespace cashgate::sheets
