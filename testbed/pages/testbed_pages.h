#pragma once
// The testbed's page module: two module groups with pages ("行情", the quote
// board, and "融资", the financing plug-in's windows), a menu button, three
// shared actions, a news list for the ticker and a command. Its message
// window shows the ware commands and key presses the main window forwards.
#include <QPointer>
#include <memory>
#include <string>

#include "platform/window/action_list.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/form_class.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/records.h"

namespace rt {
struct IModuleService;
}

namespace testbed {

class TFinancingPage;
class TQuotePage;

// A page class by the function that makes it.
class TPageClass final : public rt::TFormFactory {
 public:
  TPageClass(const char* className, std::function<QWidget*()> make) : className_(className), make_(std::move(make)) {}
  const char* ClassName() const override { return className_; }
  QWidget* CreateForm(QWidget* parent) const override;

 private:
  const char* className_;
  std::function<QWidget*()> make_;
};

class TQuoteModule final : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleFrame,
                                                   rt::IModuleNews, rt::IModuleCommand, rt::IModuleMenu> {
 public:
  explicit TQuoteModule(class TTestbedPages& pages) : pages_(pages) {}
  void GetModuleName(std::string& name) override { name = "Testbed.Quotes"; }
  rt::TFormClass GetFormClass() override;
  void Activate() override {}
  void Resize() override {}
  void GetTradeState(std::string& text) override { text = "开市"; }
  void GetNews(std::string& text) override { text.clear(); }
  void GetGroupName(std::string& name) override { name = "行情"; }
  bool GetEnabled() override { return true; }
  bool GetVisible() override { return true; }
  void GetTradeTypeID(std::string& id) override { id = "01"; }
  void GetNewsList(platform::StringList& list) override;
  void GetNewsText(const std::string& id, std::string& caption) override;
  void ShowNews(const std::string& id) override;
  bool ExecuteCommand(const std::string& command, int32_t param) override;
  int32_t GetMenuCount() override { return 1; }
  void MenuClick(const std::string& name) override;
  rt::TModuleMenuItem* GetMenuItem(int32_t index) override { return index == 0 ? &menuItem_ : nullptr; }

 private:
  TTestbedPages& pages_;
  rt::TModuleMenuItem menuItem_{"Testbed.Query", 0, "查询", 0, 0, "融资"};
};

class TFinancingModule final : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleFrame> {
 public:
  explicit TFinancingModule(TTestbedPages& pages) : pages_(pages) {}
  void GetModuleName(std::string& name) override { name = "Testbed.Financing"; }
  rt::TFormClass GetFormClass() override;
  void Activate() override {}
  void Resize() override {}
  void GetTradeState(std::string& text) override { text = "开市"; }
  void GetNews(std::string& text) override { text = "融资业务办理时间 09:00-15:00"; }
  void GetGroupName(std::string& name) override { name = "融资"; }
  bool GetEnabled() override { return true; }
  bool GetVisible() override { return true; }
  void GetTradeTypeID(std::string& id) override { id = "02"; }

 private:
  TTestbedPages& pages_;
};

class TTestbedPages : public platform::MessageReceiver {
 public:
  TTestbedPages();
  ~TTestbedPages() override;

  // Registers the modules, the actions and the message window with the host.
  void Init(rt::IModuleService& host);

  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override;

  rt::IModuleService& host() { return *host_; }
  TQuotePage* quotePage() const;
  TFinancingPage* financingPage() const;
  QWidget* MakeQuotePage();
  QWidget* MakeFinancingPage();

 private:
  rt::IModuleService* host_ = nullptr;
  TQuoteModule quotes_{*this};
  TFinancingModule financing_{*this};
  TPageClass quoteClass_;
  TPageClass financingClass_;
  platform::Action refresh_, news_, help_;
  QPointer<TQuotePage> quotePage_;
  QPointer<TFinancingPage> financingPage_;

  friend class TQuoteModule;
  friend class TFinancingModule;
};

}  // namespace testbed
