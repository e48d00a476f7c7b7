/*
 * Paints the main window in its normal, order-only and market-only modes, its status bar, and the
 * connection-status window, all from made-up data. A sample client writes a small program folder,
 * loads the network groups from it and joins host, messages, actions and network service as the
 * windows expect them. The two sheet functions then change its configuration, server records or
 * files, open a window and grab it. Settings have to be in place before the window that shows them
 * is made, and each window must go before the client whose services it uses.
 */
#include "shell/gallery/main_window_sheets.h"

#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>

#include "controls/gallery/gallery_support.h"
#include "controls/html_label.h"
#include "platform/core/gbk.h"
#include "platform/gui/work_area.h"
#include "platform/loop/qt_main_loop.h"
#include "platform/window/action_list.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/network_service.h"
#include "shell/core/host_messages.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/gallery/sheet_of.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/status_bar.h"
#include "shell/socket_info/socket_info_form.h"

namespace gallery {

namespace {

// A module group whose page names it in big letters.
class TSamplePage final : public rt::TFormFactory {
 public:
  explicit TSamplePage(std::string text) : text_(std::move(text)) {}
  const char* ClassName() const override { return "TSamplePage"; }
  QWidget* CreateForm(QWidget* parent) const override {
    auto* page = new platform::Form(parent);
    page->setColor(0xF3F4F0);
    auto* label = new TKxHTMLLabel(page);
    label->setTextFont({"宋体", 12, platform::clWindowText, 0});
    label->setCaption(text_);
    label->move(16, 16);
    return page;
  }

 private:
  std::string text_;
};

// A module that answers the host with fixed texts; only the group's name and its page differ
// between samples. GetFormClass hands out the address of its own member, so the group must live as
// long as that page class is in use.
class TSampleGroup final : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleFrame> {
 public:
  TSampleGroup(std::string group, std::string pageText) : group_(std::move(group)), page_(std::move(pageText)) {}
  void GetModuleName(std::string& name) override { name = "Sample." + group_; }
  rt::TFormClass GetFormClass() override { return &page_; }
  void Activate() override {}
  void Resize() override {}
  void GetTradeState(std::string& text) override { text = "开市"; }
  void GetNews(std::string& text) override { text = "欢迎使用交易客户端"; }
  void GetGroupName(std::string& name) override { name = group_; }
  bool GetEnabled() override { return true; }
  bool GetVisible() override { return true; }
  void GetTradeTypeID(std::string& id) override { id = "01"; }

 private:
  std::string group_;
  TSamplePage page_;
};

// A program folder with two groups in the tray, and the host and services of a started Client.
class SampleClient {
 public:
  SampleClient() {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when LoadFromFile reads it. The third group has no ShowTray and is not one of the two in the
    // tray.
    std::ofstream(folder_.path().toStdString() + "/Network.xml")
        << "<Network><G Kind=\"Trade\" Name=\"交易服务器\" ShortName=\"交易\" ShowTray=\"True\"><Host IP=\"127.0.0.1\"/></G>"
           "<G Kind=\"Market\" Name=\"行情服务器\" ShortName=\"行情\" ShowTray=\"True\"><Host IP=\"127.0.0.1\"/></G>"
           "<G Kind=\"Operation\" Name=\"业务中间件\"><Host URL=\"http://127.0.0.1:8095/BIN\"/></G></Network>";
    // Installed before the network service is made, and taken away only after that service has
    // gone.
    platform::setMainLoop(&loop_);
    rt::NetworkServiceEnvironment environment;
    environment.tcp.proxyIni = appPath() + "Proxy.ini";
    network_ = std::make_unique<rt::TNetworkService>(pool_, environment);
    network_->LoadFromFile(appPath() + "Network.xml");
    host_.SetServices(nullptr, &messages_, &actions_);
    host_.SetParam("Trade.TraderID", "trader1");
    for (TSampleGroup* group : {&quotes_, &orders_}) host_.RegisterModule(static_cast<rt::IModule*>(group));
    relogin_.Name = "ReLogin";
    relogin_.Caption = "重新登录";
    relogin_.Tag = 1;
    actions_.GetActionList()->add(relogin_);
  }
  ~SampleClient() {
    // The body runs before the members are destroyed: the service goes while the main loop is
    // still installed, then the global pointer is cleared before loop_ itself ends.
    network_.reset();
    platform::setMainLoop(nullptr);
  }

  std::string appPath() const { return folder_.path().toStdString() + "/"; }
  rt::TSystemConfig& config() { return *host_.GetSystemConfig(); }
  rt::TNetworkService& network() { return *network_; }
  std::unique_ptr<shell::Tfrm_Main> window() {
    auto window = std::make_unique<shell::Tfrm_Main>(
        shell::Tfrm_Main::TServices{host_, messages_, actions_, network_.get(), appPath() + "Client"});
    window->show();
    return window;
  }

 private:
  // Declared first because members are made in this order: the initialiser of host_ calls
  // appPath(), which reads the folder's path.
  QTemporaryDir folder_;
  platform::QtMainLoop loop_;
  rt::TPacketPool pool_;
  std::unique_ptr<rt::TNetworkService> network_;
  shell::TMessageService messages_;
  shell::TMainWindowService actions_;
  shell::TModuleService host_{{appPath(), {}, 0, nullptr}};
  TSampleGroup quotes_{"行情", "行情报价"}, orders_{"委托", "<BLUE>委托下单</C>"};
  platform::Action relogin_;
};

}  // namespace

void MainWindowSheet() {
  const QRect work(0, 0, 900, 480);
  platform::ScopedWorkArea area(work);
  SampleClient client;
  std::vector<std::pair<std::string, QImage>> pictures;

  auto normal = client.window();
  pictures.emplace_back("正常模式: 充满工作区, 两个模块按钮, 一个动作按钮", grabbed(*normal));
  // The status bar in its states: one group connected, an error, a progress, a message waiting.
  client.network().GetServerItem(0)->Connected = true;
  // Changing the server's record tells the window nothing; this message does. handleMessage is
  // called directly, so its effect is there before the status bar is grabbed.
  normal->handleMessage(shell::WM_HOST_SERVERSTATE, 0, 0);
  const std::string error = "<RED>委托失败</C>: 可用资金不足";
  // The text travels as a pointer to a std::string, so the string must live at least until the
  // call returns.
  normal->handleMessage(shell::WM_HOST_STATUSTEXT, reinterpret_cast<platform::WParam>(&error), 1);
  normal->handleMessage(shell::WM_HOST_PROGRESS, 10, 6);
  normal->handleMessage(shell::WM_HOST_NEWMESSAGE, 0, 0);
  pictures.emplace_back("状态栏: 交易已连接, 行情未连接, 错误信息, 进度, 新消息", grabbed(*normal->statusBar()));
  // The next modes are set for new windows, so the first one goes before the configuration
  // changes.
  normal.reset();

  client.config().SingleModeFlag = true;
  client.config().DefaultWidth = client.config().DefaultHeight = client.config().DefaultTop = 0;
  // The window is a temporary that lives to the end of this statement, long enough to be grabbed,
  // and is gone before the next mode is set.
  pictures.emplace_back("单独下单模式: 工作区底部, 一半高度, 无滚动资讯", grabbed(*client.window()));
  client.config().SingleModeFlag = false;
  client.config().SingleMarketFlag = true;
  // Written and closed before the next window is made, so that window can take the big-screen size
  // and title from it. The text is turned into GBK, as in the program's own Config.ini.
  std::ofstream(client.appPath() + "Config.ini")
      << platform::toGbk("[System]\r\nMaxScreenWidth=640\r\nMaxScreenHeight=360\r\nMaxScreenTitle=行情大屏\r\n");
  pictures.emplace_back("单独行情模式: 大标题, 无状态栏", grabbed(*client.window()));
  save(sheetOf(pictures, 1), "main_window");
}

void SocketInfoSheet() {
  SampleClient client;
  // A reference to the live record: the figures are put in by hand and no connection is opened.
  // ActiveHost is an index, so 0 is the group's first and only host.
  rt::TServerItem& trade = *client.network().GetTCPService("Trade")->GetServerItem();
  trade.ActiveCount = 1;
  trade.ActiveHost = 0;
  trade.SendCount = 12;
  trade.SendBytes = 1600;
  trade.RecvCount = 30;
  // One byte more than 1024 x 1024, while the 1600 bytes sent lie between 1024 and that.
  trade.RecvBytes = 1'048'577;
  // The form is declared after the client, so it is destroyed first, while the network service it
  // was given still exists.
  auto window = shell::Tfrm_ModuleFormBase::Create<shell::TfrmSocketInfo>(client.network());
  window->show();
  save(sheetOf({{"连接状态: 每秒刷新, 每个已配置的服务器组一行", grabbed(*window)}}, 1), "socket_info");
}

}  // namespace gallery
