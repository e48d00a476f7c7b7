// The host side of a module built apart: loads it with dlopen and meets it only
// through the exported entry points and the interfaces.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/string_list.h"
#include "runtime/contract/error.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_entry.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"

namespace {

// Just enough host for the module: data values, the configuration, a module list.
class RecordingHost : public rt::Implements<rt::TInterfaceModule, rt::IModuleService> {
 public:
  // A real configuration object, so its constructor has already made the lists that the module
  // reads.
  rt::TSystemConfig config;
  // SetData and SetParam share this map, so a later call under the same name replaces the record
  // whichever of the two wrote it.
  std::map<std::string, rt::TDataInfo> data;
  // Borrowed pointers: the objects live inside the loaded library and the host must not delete
  // them.
  std::vector<rt::IInterface*> modules;

  bool RegisterModule(rt::IInterface* module) override {
    modules.push_back(module);
    return true;
  }
  // The test module calls only RegisterModule, GetData, SetParam and GetSystemConfig. Most of the
  // other overrides are there because a class with a pure virtual operation left open cannot be
  // created; they answer false, null, zero or an empty text.
  bool UnregisterModule(rt::IInterface*) override { return false; }
  bool RegisterFrame(const std::string&, rt::TFormClass) override { return false; }
  rt::TFormClass FindFrame(const std::string&) override { return nullptr; }
  void GetTCPService(const std::string&, rt::ITCPService*& service) override { service = nullptr; }
  rt::THostItem* GetHostItem(const std::string&, bool) override { return nullptr; }
  rt::IInterface* FindModule(const std::string&) override { return nullptr; }
  bool SendCommand(const std::string&, const std::string&, int32_t) override { return false; }
  // An unknown name returns false and leaves info as it was; the module then reports "no server
  // item".
  bool GetData(const std::string& name, rt::TDataInfo& info) override {
    auto found = data.find(name);
    if (found == data.end()) return false;
    // Copies the record but not what PtrValue points to, so the module reads the test's own item.
    info = found->second;
    return true;
  }
  // An unknown name gives an empty text, and the lookup itself adds a blank record under that
  // name.
  void GetParam(const std::string& name, std::string& value) override { value = data[name].StrValue; }
  void SetData(const std::string& name, const rt::TDataInfo& info) override { data[name] = info; }
  void SetParam(const std::string& name, const std::string& value) override {
    // Starts from a blank record so that no integer or pointer from an earlier value stays beside
    // the new string.
    data[name] = rt::TDataInfo{};
    data[name].Flags = rt::kDataString;
    data[name].StrValue = value;
  }
  void ShowInfo(const std::string&) override {}
  void ShowSuccess(const std::string&) override {}
  void ShowError(const std::string&) override {}
  void ShowWarning(const std::string&) override {}
  int32_t ShowQuestion(const std::string&, int32_t) override { return 0; }
  void ShowStatusText(const std::string&, bool) override {}
  void ShowWait(const std::string&, int32_t) override {}
  void HideWait(bool) override {}
  void NotifyEx(const std::string&, const std::string&, bool, const rt::TNotifyEvent&) override {}
  void Notify(const std::string&, bool) override {}
  void NotifyText(const std::string&) override {}
  void LogInfo(const std::string&) override {}
  void LogError(const std::string&) override {}
  void LogDebug(const std::string&) override {}
  void ShowProgress(rt::WParam, rt::LParam) override {}
  void GetAppPath(std::string& path) override { path.clear(); }
  void GetModulesPath(std::string& path) override { path.clear(); }
  void GetPluginsPath(std::string& path) override { path.clear(); }
  void GetUserPath(std::string& path) override { path.clear(); }
  void GetResourcePath(std::string& path) override { path.clear(); }
  void GetNewsPath(std::string& path) override { path.clear(); }
  void GetDataPath(std::string& path) override { path.clear(); }
  int32_t GetReserved1() override { return 0; }
  QApplication* GetApplication() override { return nullptr; }
  QScreen* GetScreen() override { return nullptr; }
  void GetVersion(std::string& text) override { text.clear(); }
  int32_t GetReserved2() override { return 0; }
  void GetSkinService(rt::ISkinService*& service) override { service = nullptr; }
  void GetMessageService(rt::IMessageService*& service) override { service = nullptr; }
  void GetMainWindowService(rt::IMainWindowService*& service) override { service = nullptr; }
  void GetSetInService(rt::IInterface*& service) override { service = nullptr; }
  double GetTradeDateTime() override { return 0; }
  void SetTradeDateTime(double) override {}
  bool GetHostFlag() override { return false; }
  void SetHostFlag(bool) override {}
  void GetHostText(std::string& text) override { text.clear(); }
  void SetHostText(const std::string&) override {}
  void SetSystemConfig(rt::TSystemConfig*) override {}
  // Hands out the address of the member, so the pointer is valid only while this host exists.
  rt::TSystemConfig* GetSystemConfig() override { return &config; }
  void GetRunParams(rt::TRunParams&) override {}
  void SetRunParams(const rt::TRunParams&) override {}
  void RunAction(const std::string&) override {}
  void MaximizeScreen() override {}
  void RestoreScreen() override {}
  rt::LResult SendMainMessage(rt::WParam, rt::LParam, uint32_t) override { return 0; }
};

// The static local runs dlopen on the first call only, and a failed load is remembered as null.
// RTLD_NOW resolves the library's symbols at once, so a missing function shows here and not in the
// middle of a later call; RTLD_LOCAL keeps the module's symbols from serving other libraries.
void* loadedModule() {
  // Loaded once and never unloaded, as the host treats modules.
  static void* library = dlopen(CROSS_BUILT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  return library;
}

TEST(ModuleLoad, ModuleBuiltApartReadsHostRecordsAndIsFoundByInterface) {
  void* library = loadedModule();
  // Stops the test on a failed load, with the loader's own message, before the handle is used.
  ASSERT_NE(library, nullptr) << dlerror();
  // Plain names work here because the module exports its entry points as extern "C", without C++
  // name mangling. dlsym gives an untyped pointer, so the cast must match the exported signature.
  auto version = reinterpret_cast<rt::InterfaceVersionProc>(dlsym(library, "InterfaceVersion"));
  auto init = reinterpret_cast<rt::InitModuleProc>(dlsym(library, "InitModule"));
  ASSERT_NE(version, nullptr);
  ASSERT_NE(init, nullptr);
  EXPECT_STREQ(version(), "1.0.20");
  // The module defines no entry point of this name, so the lookup gives null.
  EXPECT_EQ(dlsym(library, "InitCorebay"), nullptr);

  RecordingHost host;
  host.config.AppTitle = "交易客户端";
  host.config.LockScreenTime = 15;
  host.config.SingleModeFlag = true;
  // Stored as name=value text, which lets the module ask for value("Line1").
  host.config.WayList->add("Line1=电信");
  // The data record will hold only this item's address, so the item must stay alive until init has
  // read it.
  rt::TServerItem item;
  item.Kind = "Trade";
  item.ReadTimeOut = 30000;
  item.RecvCount = 7;
  item.ActiveHost = 1;
  // The module reads Hosts.at(1), which throws if there are fewer than two entries.
  item.Hosts.resize(2);
  item.Hosts[1].IP = "127.0.0.2";
  item.Hosts[1].Port = 9100;
  rt::TDataInfo info;
  rt::ServerItemToDataInfo(info, &item);
  host.SetData("Trade", info);

  // The entry point takes an address, but this module never touches the cell.
  int32_t cell = 0;
  // Runs the whole exchange: the module reads the configuration and the "Trade" record, stores its
  // summary through SetParam, then registers its object.
  init(&host, &cell);

  std::string seen;
  host.GetParam("CrossBuilt.Seen", seen);
  // The fields are title, lock time, mode, the Line1 value, the layout check, then the item's
  // Kind, ReadTimeOut, RecvCount, second host and ActiveHost. "same layout" compares addresses,
  // not text, so it also shows that host and module share one kSystemConfigLayout.
  EXPECT_EQ(seen, "交易客户端|15|single|电信|same layout|Trade|30000|7|127.0.0.2:9100|1");

  ASSERT_EQ(host.modules.size(), 1u);
  // The host holds a bare IInterface pointer and must ask for every other interface by its IID.
  rt::IModule* module = rt::Supports<rt::IModule>(host.modules[0]);
  ASSERT_NE(module, nullptr);
  std::string name;
  module->GetModuleName(name);
  EXPECT_EQ(name, "CrossBuilt");

  rt::IModuleCommand* command = rt::Supports<rt::IModuleCommand>(host.modules[0]);
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->ExecuteCommand("Ping", 0));
  // One error type for host and module: the host catches what the module throws.
  try {
    command->ExecuteCommand("Fail", 3);
    ADD_FAILURE() << "no error crossed";
  } catch (const rt::Error& e) {
    EXPECT_STREQ(e.what(), "module failed with 3");
  }
  // The module implements IModule and IModuleCommand only, so asking for a frame gives null.
  EXPECT_EQ(rt::Supports<rt::IModuleFrame>(host.modules[0]), nullptr);
}

}  // namespace
