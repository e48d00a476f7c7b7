#include "testbed/pages/testbed_pages.h"

#include <QTableWidget>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/format_date_time.h"
#include "platform/core/string_list.h"
#include "runtime/contract/main_window_service.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/module_service.h"
#include "testbed/pages/financing_demo.h"
#include "testbed/pages/financing_page.h"
#include "testbed/pages/quote_page.h"
#include "testbed/pages/ware_command.h"

namespace testbed {

namespace {

struct NewsItem {
  const char* id;
  const char* text;
};

constexpr NewsItem kNews[] = {
    {"N1", "交易所公告: 本周五 15:30 起系统维护, 请提前安排交易"},
    {"N2", "沪铜2606 合约保证金比例调整为 10%"},
    {"N3", "新增仓单融资业务, 详情请咨询会员服务部"},
};

}  // namespace

QWidget* TPageClass::CreateForm(QWidget* parent) const {
  QWidget* form = make_();
  if (parent) form->setParent(parent, form->windowFlags());
  return form;
}

rt::TFormClass TQuoteModule::GetFormClass() { return &pages_.quoteClass_; }

void TQuoteModule::GetNewsList(platform::StringList& list) {
  list.clear();
  for (const NewsItem& item : kNews) list.add(item.id);
}

void TQuoteModule::GetNewsText(const std::string& id, std::string& caption) {
  caption.clear();
  for (const NewsItem& item : kNews)
    if (id == item.id) caption = item.text;
}

void TQuoteModule::ShowNews(const std::string& id) {
  std::string text;
  GetNewsText(id, text);
  pages_.host().ShowInfo(text.empty() ? "当前没有滚动资讯" : text);
}

// "SelectWare" with a row of the board.
bool TQuoteModule::ExecuteCommand(const std::string& command, int32_t param) {
  TQuotePage* page = pages_.quotePage();
  if (command != "SelectWare" || !page || param < 0 || param >= page->board()->rowCount()) return false;
  page->board()->selectRow(param);
  return true;
}

void TQuoteModule::MenuClick(const std::string& name) {
  if (name == menuItem_.Name && pages_.financingPage()) pages_.financingPage()->ShowWindow("DARevaz.RZMoney");
}

rt::TFormClass TFinancingModule::GetFormClass() { return &pages_.financingClass_; }

TTestbedPages::TTestbedPages()
    : quoteClass_("TfrmTestbedQuotes", [this] { return MakeQuotePage(); }),
      financingClass_("TfrmTestbedFinancing", [this] { return MakeFinancingPage(); }) {}

TTestbedPages::~TTestbedPages() = default;

TQuotePage* TTestbedPages::quotePage() const { return quotePage_; }

TFinancingPage* TTestbedPages::financingPage() const { return financingPage_; }

QWidget* TTestbedPages::MakeQuotePage() {
  auto* page = new TQuotePage;
  quotePage_ = page;
  return page;
}

QWidget* TTestbedPages::MakeFinancingPage() {
  auto* page = new TFinancingPage(*host_);
  financingPage_ = page;
  return page;
}

void TTestbedPages::Init(rt::IModuleService& host) {
  host_ = &host;
  host.RegisterModule(static_cast<rt::IModule*>(&quotes_));
  host.RegisterModule(static_cast<rt::IModule*>(&financing_));

  rt::IMainWindowService* mainWindow = nullptr;
  host.GetMainWindowService(mainWindow);
  struct ActionSetUp {
    platform::Action& action;
    const char* name;
    const char* caption;
    int tag;
    std::function<void()> run;
  };
  for (const ActionSetUp& setUp : std::initializer_list<ActionSetUp>{
           {refresh_, "Testbed.Refresh", "刷新", 2,
            [this] {
              if (quotePage_)
                quotePage_->ShowNote("行情已刷新 " + platform::FormatDateTime(
                                                         "hh:nn:ss", platform::EncodeDateTime(platform::clock().localNow())));
            }},
           {news_, "Testbed.News", "资讯", 1, [this] { host_->ShowInfo(kNews[0].text); }},
           {help_, "Testbed.Help", "帮助", 0,
            [this] { host_->ShowInfo("测试模块: <BLUE>行情</C>与<BLUE>融资</C>两个页面, 一个菜单, 三个按钮"); }},
       }) {
    setUp.action.Name = setUp.name;
    setUp.action.Caption = setUp.caption;
    setUp.action.Category = "测试";
    setUp.action.Tag = setUp.tag;
    setUp.action.OnExecute = setUp.run;
    if (mainWindow) mainWindow->GetActionList()->add(setUp.action);
  }

  rt::IMessageService* messages = nullptr;
  host.GetMessageService(messages);
  const uint32_t ids[] = {rt::MSG_KEY_FORWARD, rt::MSG_WARE_COMMAND};
  if (messages) messages->RegisterMessages(handle(), ids, 2);
  TFinancingDemo::StartFromEnvironment(*this);
}

platform::LResult TTestbedPages::handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam) {
  if (msg == rt::MSG_WARE_COMMAND && wParam != 0 && quotePage_)
    quotePage_->SelectWare(ParseWareCommand(*reinterpret_cast<const std::string*>(wParam)));
  else if (msg == rt::MSG_KEY_FORWARD && quotePage_)
    quotePage_->ShowKey(static_cast<int>(wParam));
  return 0;
}

}  // namespace testbed
