#pragma once
// The host every module sees: the registries of module objects and page
// classes, data keys, the trade clock, configuration and run parameters,
// folders, and the forwarding of dialogs, waits, notifications, logs and
// window commands to the shell.
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/system_config.h"
#include "runtime/core/data_provider.h"
#include "runtime/core/lock.h"
#include "runtime/core/module_list.h"
#include "runtime/core/trade_date_time.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
class IniFile;
}

namespace rt {
class TSysLog;
}

namespace shell {

class TMainWindowService;
class TMessageService;
class TSkinService;

// What the start routine hands the host.
struct THostStart {
  std::string appPath;                  // the program folder; a missing final separator is added
  std::vector<std::string> parameters;  // the command line after the program name
  rt::WindowHandle parentWnd = 0;       // the embedding window, 0 when run by itself
  rt::IInterface* setInService = nullptr;
};

// How the host reaches the network service of the server groups; set by the
// start routine. Either may be empty: no network service.
struct TNetworkLookups {
  std::function<rt::ITCPService*(const std::string& kind)> tcpService;
  std::function<rt::THostItem*(const std::string& group, bool probe)> hostItem;
};

class TModuleService : public rt::Implements<rt::TInterfaceModule, rt::IModuleService> {
 public:
  // Reads the configuration at once (LoadConfig). startConfig: Config.ini as
  // the start read it, or none.
  explicit TModuleService(THostStart start, std::shared_ptr<const platform::IniFile> startConfig = nullptr);
  ~TModuleService() override;

  // References set by the start routine after construction.
  void SetLog(rt::TSysLog* log) { log_ = log; }
  void SetNetwork(TNetworkLookups network) { network_ = std::move(network); }
  void SetServices(TSkinService* skin, TMessageService* messages, TMainWindowService* mainWindow);
  // The file name of the module being loaded, quoted when it registers a blank name.
  void SetCurrentModuleFileName(std::string fileName) { currentModuleFileName_ = std::move(fileName); }

  // Logged at error level and shown as a warning: the host's refusals and
  // those of the start-up.
  void Refuse(const std::string& text);

  // Reads ConfigFile() into the system configuration.
  void LoadConfig();
  // Config.ini: the start's copy while the start lasts, so that a large file
  // is read once on the way to the main window; else read now.
  std::shared_ptr<const platform::IniFile> ConfigFile() const;
  // The start is over: from now on the file is read as it stands.
  void ForgetStartConfig() { startConfig_.reset(); }
  // Every write of Config.ini: false, logged with failure, when it could not be written.
  bool WriteConfig(const std::string& failure, const std::function<bool(platform::IniFile&)>& write);
  // False when Config.ini could not be written (the failure is logged).
  bool SaveWindowBounds();
  bool SaveLockSettings();
  bool SaveSystemFlags();
  bool ShowSwitchAppMode() const { return showSwitchAppMode_; }

  // The module list under the module lock, for walking the modules.
  void LockModules() { moduleLock_.Enter(); }
  void UnlockModules() { moduleLock_.Leave(); }
  const rt::TModuleList& GetModuleList();
  void ReleaseModuleList() { moduleLock_.Leave(); }

  bool RegisterModule(rt::IInterface* module) override;
  bool UnregisterModule(rt::IInterface* module) override;
  bool RegisterFrame(const std::string& name, rt::TFormClass formClass) override;
  rt::TFormClass FindFrame(const std::string& name) override;
  void GetTCPService(const std::string& name, rt::ITCPService*& service) override;
  rt::THostItem* GetHostItem(const std::string& groupName, bool probe) override;
  rt::IInterface* FindModule(const std::string& name) override;
  bool SendCommand(const std::string& moduleName, const std::string& command, int32_t param) override;
  bool GetData(const std::string& name, rt::TDataInfo& data) override;
  void GetParam(const std::string& name, std::string& value) override;
  void SetData(const std::string& name, const rt::TDataInfo& data) override;
  void SetParam(const std::string& name, const std::string& value) override;
  void ShowInfo(const std::string& text) override;
  void ShowSuccess(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  int32_t ShowQuestion(const std::string& text, int32_t mode) override;
  void ShowStatusText(const std::string& text, bool isError) override;
  void ShowWait(const std::string& text, int32_t interval) override;
  void HideWait(bool all) override;
  void NotifyEx(const std::string& text, const std::string& title, bool blink,
                const rt::TNotifyEvent& onMore) override;
  void Notify(const std::string& text, bool blink) override;
  void NotifyText(const std::string& text) override;
  void LogInfo(const std::string& text) override;
  void LogError(const std::string& text) override;
  void LogDebug(const std::string& text) override;
  void ShowProgress(rt::WParam wParam, rt::LParam lParam) override;
  void GetAppPath(std::string& path) override;
  void GetModulesPath(std::string& path) override;
  void GetPluginsPath(std::string& path) override;
  void GetUserPath(std::string& path) override;
  void GetResourcePath(std::string& path) override;
  void GetNewsPath(std::string& path) override;
  void GetDataPath(std::string& path) override;
  int32_t GetReserved1() override { return 0; }
  QApplication* GetApplication() override;
  QScreen* GetScreen() override;
  void GetVersion(std::string& text) override;
  int32_t GetReserved2() override { return 0; }
  void GetSkinService(rt::ISkinService*& service) override;
  void GetMessageService(rt::IMessageService*& service) override;
  void GetMainWindowService(rt::IMainWindowService*& service) override;
  void GetSetInService(rt::IInterface*& service) override { service = start_.setInService; }
  double GetTradeDateTime() override { return tradeClock_.GetDateTime(); }
  void SetTradeDateTime(double value) override { tradeClock_.SetDateTime(value); }
  bool GetHostFlag() override { return hostFlag_; }
  void SetHostFlag(bool value) override { hostFlag_ = value; }
  void GetHostText(std::string& text) override;
  void SetHostText(const std::string& text) override;
  // Nothing (nullptr) is ignored: the host and every module go on reading the current one.
  void SetSystemConfig(rt::TSystemConfig* config) override {
    if (config) config_ = config;
  }
  rt::TSystemConfig* GetSystemConfig() override { return config_; }
  void GetRunParams(rt::TRunParams& params) override;
  void SetRunParams(const rt::TRunParams& params) override;
  void RunAction(const std::string& name) override;
  void MaximizeScreen() override;
  void RestoreScreen() override;
  rt::LResult SendMainMessage(rt::WParam wParam, rt::LParam lParam, uint32_t msg) override;

 private:
  struct TFrameItem {
    std::string Name;
    rt::TFormClass FormClass;
  };

  // The folder under the program folder, created with its parents when missing.
  std::string SubFolder(const std::string& relative);

  const THostStart start_;
  rt::TSysLog* log_ = nullptr;
  TNetworkLookups network_;
  TSkinService* skin_ = nullptr;
  TMessageService* messages_ = nullptr;
  TMainWindowService* mainWindow_ = nullptr;

  rt::TLock moduleLock_;
  rt::TModuleList modules_;
  std::mutex frameLock_;
  std::vector<TFrameItem> frames_;

  // Modules may reach these from their own threads: one lock keeps a reader
  // from seeing half a write.
  std::mutex valuesLock_;
  rt::TDataProvider data_;
  rt::TRunParams runParams_;
  std::string hostText_;

  rt::TTradeDateTime tradeClock_;
  std::unique_ptr<rt::TSystemConfig> ownConfig_;
  rt::TSystemConfig* config_;
  std::shared_ptr<const platform::IniFile> startConfig_;
  bool showSwitchAppMode_ = true;
  bool hostFlag_ = false;
  std::string currentModuleFileName_;
};

}  // namespace shell
