/*
 * Gives the tests of the main window a complete surrounding without real time, dialogs or process
 * ends. A test changes config(), the run parameters or Config.ini and registers fake modules with
 * add(), then calls make(), which creates the window over that state. After that it moves the
 * clock, timers and loop by hand and reads what the fakes counted or recorded. The fakes are
 * plain: their public fields are the answers they give, and their counters and lists are what was
 * asked of them.
 */
#pragma once
// The main window with a host of its own in a program folder of its own, fake
// modules, a fixed work area, timers and a clock that move only when the test
// moves them, recorded dialogs, hot keys and process ends.
#include <gtest/gtest.h>

#include <QWidget>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/gbk.h"
#include "platform/core/string_list.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/global_hot_keys.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/main_window/main_window.h"

namespace shell::testing {

// A page class whose first `failures` makes raise; it counts every make.
class TFakePageClass final : public rt::TFormFactory {
 public:
  const char* ClassName() const override { return "TFakePage"; }
  QWidget* CreateForm(QWidget* parent) const override {
    // The attempt is counted before it can fail, so made includes the calls that raised. With
    // failures at 1, two calls leave made at 2 and give one widget. Both counters are mutable
    // because CreateForm is const.
    ++made;
    if (failures > 0) {
      --failures;
      throw std::runtime_error("the page cannot be made");
    }
    return new QWidget(parent);
  }
  mutable int made = 0;
  mutable int failures = 0;
};

// A module with a page, whose answers are its public fields. They are read at each call, so a test
// can change news or state while the window runs. GetFormClass() counts how often it was asked,
// which shows whether a frame was used for its group's form or passed over.
class TFakeFrame final : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleFrame> {
 public:
  // In the initialiser group(std::move(group)) the outer name is the member and the inner one the
  // parameter. The name is kept apart in name_, as a module's name and its group may differ.
  TFakeFrame(std::string name, std::string group) : group(std::move(group)), name_(std::move(name)) {}
  void GetModuleName(std::string& name) override { name = name_; }
  rt::TFormClass GetFormClass() override {
    ++formClassAsked;
    // The factory is part of the frame, so the pointer is good only as long as the frame lives.
    return &page;
  }
  void Activate() override { ++activated; }
  void Resize() override { ++resized; }
  void GetTradeState(std::string& text) override { text = state; }
  void GetNews(std::string& text) override { text = news; }
  void GetGroupName(std::string& name) override { name = group; }
  bool GetEnabled() override { return enabled; }
  bool GetVisible() override { return visible; }
  void GetTradeTypeID(std::string& id) override { id = tradeType; }

  std::string group, news, state, tradeType = "01";
  bool visible = true, enabled = true;
  TFakePageClass page;
  int formClassAsked = 0, activated = 0, resized = 0;

 private:
  std::string name_;
};

// A news source over a map from id to text. The list is given in the order of the ids as strings,
// so "10" would come before "2". An id that is not in the map makes GetNewsText() throw.
class TFakeNews final : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleNews> {
 public:
  void GetModuleName(std::string& name) override { name = "FakeNews"; }
  void GetNewsList(platform::StringList& list) override {
    ++fetched;
    // The caller's list is emptied first, so a second fetch replaces the ids and does not add to
    // them.
    list.clear();
    for (const auto& [id, text] : items) list.add(id);
  }
  void GetNewsText(const std::string& id, std::string& caption) override { caption = items.at(id); }
  void ShowNews(const std::string& id) override { shown.push_back(id); }

  std::map<std::string, std::string> items;
  int fetched = 0;
  std::vector<std::string> shown;
};

class TFakeMenu final : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleMenu> {
 public:
  void GetModuleName(std::string& name) override { name = "FakeMenu"; }
  int32_t GetMenuCount() override { return static_cast<int32_t>(items.size()); }
  void MenuClick(const std::string& name) override { clicks.push_back(name); }
  // The pointer leads into items, so a test must not add or remove entries while the window may
  // hold it. An index out of range throws.
  rt::TModuleMenuItem* GetMenuItem(int32_t index) override { return &items.at(static_cast<size_t>(index)); }

  std::vector<rt::TModuleMenuItem> items;
  std::vector<std::string> clicks;
};

// Takes every registration and keeps the callback, so that press() can stand for the user's key.
// Registering an id again replaces the earlier entry.
class TFakeHotKeys final : public platform::GlobalHotKeys {
 public:
  struct Registration {
    uint8_t modifiers;
    uint16_t key;
    std::function<void()> pressed;
  };
  bool registerHotKey(int id, uint8_t modifiers, uint16_t key, std::function<void()> pressed) override {
    keys[id] = {modifiers, key, std::move(pressed)};
    return true;
  }
  void unregisterHotKey(int id) override { keys.erase(id); }
  // An id that is not registered throws, so a test cannot pass by pressing a key nobody listens
  // to.
  void press(int id) { keys.at(id).pressed(); }
  std::map<int, Registration> keys;
};

// A window of the test that records what it gets.
class TRecordingWindow final : public platform::MessageReceiver {
 public:
  struct Got {
    uint32_t msg;
    platform::WParam wParam;
    platform::LParam lParam;
    std::string text;  // the bytes of a copy-data, or the text a ware command points to
  };
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override;
  std::vector<Got> got;
  std::function<void(uint32_t)> onMessage;
};

// Public, so the cases of a table can set the fixture up.
class MainWindowTest : public ::testing::Test, public platform::testing::WithGuiApplication {
 public:
  // The expected geometries of the tests are worked out from this size, so a change here changes
  // them too.
  static constexpr QRect kWorkArea{0, 0, 1200, 800};

  MainWindowTest();
  ~MainWindowTest() override;

  std::string appPath() const { return folder_.path().string() + "/"; }
  // Settings that shape the window, such as its mode and bounds, must be set through this before
  // make().
  rt::TSystemConfig& config() { return *host_->GetSystemConfig(); }
  // A module the window finds at its creation.
  template <class Module>
  void add(Module* module) {
    host_->RegisterModule(static_cast<rt::IModule*>(module));
  }
  void setRunParams(const std::string& firstModule);
  void writeConfig(const std::string& text);
  std::string configText() const;
  // The window over everything set up so far, shown.
  Tfrm_Main& make(Tfrm_Main::TServices services);
  Tfrm_Main& make();
  Tfrm_Main::TServices services();

  // The order of these members matters. Each loop, clock or dialog seam stands before the scope
  // object that installs it, and since members are destroyed in reverse, the scope ends while its
  // object still exists.
  platform::testing::TempFolder folder_;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::ManualClock clock_{1000};
  platform::ScopedClock scopedClock_{clock_};
  // The timers have a time of their own: advancing them does not move clock_, and moving the clock
  // fires no timer. A test that needs both moves both.
  platform::testing::FakeTimers timers_;
  platform::ScopedWorkArea area_{kWorkArea};
  platform::RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam scopedDialogs_{dialogs_};
  TFakeHotKeys hotKeys_;
  TMessageService messages_;
  std::unique_ptr<TMainWindowService> actions_;
  std::unique_ptr<TModuleService> host_;
  std::unique_ptr<Tfrm_Main> window_;
  std::vector<int> endCodes_;
  int locks_ = 0;
  struct Restart {
    bool toSingleOrder;
    std::string trader, password;
  };
  std::vector<Restart> restarts_;
};

}  // namespace shell::testing
