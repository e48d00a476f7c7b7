/*
 * Implements the host on four kinds of state: registered module objects, frame classes, stored
 * values and the system configuration. Module, frame and value access each has its own lock, while
 * the configuration pointer has none. Construction loads the configuration at once; the log, the
 * network lookups and the three services arrive later through setters, and calls made before that
 * find null or do nothing. Dialog calls go straight to the dialog seam, and window commands become
 * messages to the main window. Module and frame names are compared without regard to ASCII case.
 */
#include "shell/core/module_service.h"

#include "platform/core/gbk.h"
#include "platform/core/ini_file.h"
#include "platform/core/paths.h"
#include "platform/window/dialog_seam.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/core/debug_trace.h"
#include "runtime/core/sys_log.h"
#include "shell/core/file_version.h"
#include "shell/core/host_config.h"
#include "shell/core/host_messages.h"
#include "shell/core/main_window_handle.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/skin_service.h"
#include "shell/core/trim_text.h"

#include <QApplication>
#include <QScreen>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

namespace shell {

namespace {

// The object's class name without its namespaces, as a refusal names it.
std::string classNameOf(rt::IInterface* object) {
  // Dereferencing inside typeid gives the class of the actual object, not of the interface pointer
  // it came through.
  const char* mangled = typeid(*object).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // When demangling fails, the mangled name is still better than none in the message.
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates its result with malloc, so free releases it, after the text has been
  // copied; a null result is harmless here.
  std::free(demangled);
  auto colons = name.rfind("::");
  // "shell::TQuotes" gives "TQuotes": rfind finds the last "::" and the 2 steps over it.
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Trimming here means a name of blanks counts as empty at registration, and padding does not make
// two names differ.
std::string moduleName(rt::IModule* module) {
  std::string name;
  module->GetModuleName(name);
  return Trim(name);
}

// Every folder the host answers ends in a separator, whatever the start routine gave.
THostStart withFolderSeparator(THostStart start) {
  // Later code appends file and folder names directly: "/opt/app" becomes "/opt/app/", and
  // Config.ini then lands inside it. An empty path stays empty, since a lone "/" would point at
  // the root folder.
  if (!start.appPath.empty() && start.appPath.back() != '/') start.appPath += '/';
  return start;
}

rt::LResult sendToMainWindow(uint32_t msg, platform::WParam wParam, rt::LParam lParam) {
  return platform::sendMessage(MainWindowHandle(), msg, wParam, lParam);
}

}  // namespace

// config_ starts at the object's own configuration, which ownConfig_ must already hold; the header
// declares ownConfig_ first for that reason. LoadConfig runs in the body because it needs start_,
// config_ and startConfig_ all in place.
TModuleService::TModuleService(THostStart start, std::shared_ptr<const platform::IniFile> startConfig)
    : start_(withFolderSeparator(std::move(start))),
      ownConfig_(std::make_unique<rt::TSystemConfig>()),
      config_(ownConfig_.get()),
      startConfig_(std::move(startConfig)) {
  LoadConfig();
}

TModuleService::~TModuleService() = default;

// The pointers are kept as they are and not owned. Until this call the three service getters
// answer nullptr.
void TModuleService::SetServices(TSkinService* skin, TMessageService* messages, TMainWindowService* mainWindow) {
  skin_ = skin;
  messages_ = messages;
  mainWindow_ = mainWindow;
}

// ---- configuration

void TModuleService::LoadConfig() {
  // Each load clears the host flag and takes the run parameters from the command line again,
  // replacing what SetRunParams stored. The file is read first and the run mode applied to the
  // result, so the run mode has the last word. Only the final copy into runParams_ needs the lock.
  hostFlag_ = false;
  // AppTitle is not made Qt's application display name: Qt would append it
  // to every window title, and the windows' titles are the system's own.
  showSwitchAppMode_ = ReadSystemConfig(*ConfigFile(), start_.parentWnd != 0, *config_);
  rt::TRunParams params = ReadRunParams(start_.parameters);
  rt::DebugTrace(RunParamsTrace(params));
  ApplyRunMode(params, *config_);
  std::lock_guard lock(valuesLock_);
  runParams_ = params;
}

// The caller shares ownership, so a copy in use outlives ForgetStartConfig or a write that drops
// it. Without a start copy each call builds a new IniFile, which is not kept here.
std::shared_ptr<const platform::IniFile> TModuleService::ConfigFile() const {
  if (startConfig_) return startConfig_;
  return std::make_shared<const platform::IniFile>(start_.appPath + kConfigFileName);
}

// The start's copy goes before the write is tried, so even after a failed write the next
// ConfigFile call reads from disk. The callback gets a freshly opened file and its result decides
// between success and the logged failure.
bool TModuleService::WriteConfig(const std::string& failure, const std::function<bool(platform::IniFile&)>& write) {
  startConfig_.reset();  // the start's copy no longer holds
  platform::IniFile ini(start_.appPath + kConfigFileName);
  if (write(ini)) return true;
  LogError(failure + ": " + ini.fileName().string());
  return false;
}

bool TModuleService::SaveWindowBounds() {
  // The shell:: prefix selects the free function; without it the name would find this member,
  // which takes no arguments.
  return WriteConfig("窗口位置保存失败", [&](platform::IniFile& ini) { return shell::SaveWindowBounds(ini, *config_); });
}

bool TModuleService::SaveLockSettings() {
  return WriteConfig("锁屏设置保存失败", [&](platform::IniFile& ini) { return shell::SaveLockSettings(ini, *config_); });
}

bool TModuleService::SaveSystemFlags() {
  // The parameters are copied out first, so valuesLock_ is not held while the file is written.
  rt::TRunParams params;
  GetRunParams(params);
  return WriteConfig("系统设置保存失败",
                     [&](platform::IniFile& ini) { return shell::SaveSystemFlags(ini, *config_, params); });
}

// ---- modules and frames

const rt::TModuleList& TModuleService::GetModuleList() {
  // The lock stays held on return, because the caller walks the returned reference afterwards.
  // Every call must be paired with ReleaseModuleList, and the reference must not be used after
  // that.
  moduleLock_.Enter();
  return modules_;
}

void TModuleService::Refuse(const std::string& text) {
  LogError(text);
  ShowWarning(text);
}

bool TModuleService::RegisterModule(rt::IInterface* module) {
  // A null module is turned down silently; the other refusals are logged and shown.
  if (!module) return false;
  auto* asModule = rt::Supports<rt::IModule>(module);
  if (!asModule) {
    Refuse("<RED>" + classNameOf(module) + "</C>未实现<RED>IModule</C>接口!");
    return false;
  }
  // The newcomer is asked for its name before the lock is taken, so this call into module code
  // holds up no other thread.
  const std::string name = moduleName(asModule);
  if (name.empty()) {
    // With no name to quote, the file being loaded is what identifies the module.
    Refuse("<RED>" + currentModuleFileName_ + "</C>:模块名不能为空!");
    return false;
  }
  std::string taken;
  {
    // The search and the Add share one hold of the lock; otherwise two threads could both find a
    // name free and both register it.
    std::lock_guard lock(moduleLock_);
    for (size_t i = 0; i < modules_.Count() && taken.empty(); ++i) {
      auto* other = rt::Supports<rt::IModule>(modules_.GetItem(i));
      // Keeps the spelling of the module already there: with "Trade" registered, a newcomer
      // "TRADE" is refused with a message naming "Trade". A filled string also ends the loop.
      if (other && platform::sameTextAscii(moduleName(other), name)) taken = moduleName(other);
    }
    if (taken.empty()) {
      // One object can be reached through several interface pointers. Storing the canonical one
      // lets UnregisterModule find it whichever interface it is given.
      modules_.Add(rt::CanonicalObject(module));
      return true;
    }
  }
  // Shown outside the lock: a modal box must not hold other threads up.
  Refuse("<RED>" + taken + "</C>模块已安装!");
  return false;
}

// True means the module is not in the list afterwards, whether it was removed or was never there.
// A module offering IModuleFrame stays registered and the answer is false.
bool TModuleService::UnregisterModule(rt::IInterface* module) {
  if (!module) return false;
  module = rt::CanonicalObject(module);  // the same object through any of its interfaces
  std::string refusedName;
  bool named = false;
  {
    std::lock_guard lock(moduleLock_);
    if (modules_.IndexOf(module) < 0) return true;
    if (!rt::Supports<rt::IModuleFrame>(module)) {
      modules_.Remove(module);
      return true;
    }
    if (auto* asModule = rt::Supports<rt::IModule>(module)) {
      // The name is read while the lock keeps the list still; the warning waits until the lock is
      // released, as a modal box would block other threads.
      refusedName = moduleName(asModule);
      named = true;
    }
  }
  if (named) ShowWarning("模块[<BLUE>" + refusedName + "</C>]的<RED>IModuleFrame</C>接口已被使用,不能进行移除");
  return false;
}

// The lock covers the search only and is released before the caller uses the pointer. Registered
// names are trimmed but the argument is not, so pass it without padding.
rt::IInterface* TModuleService::FindModule(const std::string& name) {
  std::lock_guard lock(moduleLock_);
  for (size_t i = 0; i < modules_.Count(); ++i) {
    auto* module = rt::Supports<rt::IModule>(modules_.GetItem(i));
    if (module && platform::sameTextAscii(moduleName(module), name)) return modules_.GetItem(i);
  }
  return nullptr;
}

// False covers three cases: no such module, a module without IModuleCommand, and a command that
// itself answers false.
bool TModuleService::SendCommand(const std::string& moduleName, const std::string& command, int32_t param) {
  rt::IInterface* module = FindModule(moduleName);
  if (!module) return false;
  // FindModule has released its own hold by now. The lock is taken again and kept while the
  // command runs, so registry calls from other threads wait until ExecuteCommand returns.
  std::lock_guard lock(moduleLock_);
  auto* commands = rt::Supports<rt::IModuleCommand>(module);
  return commands && commands->ExecuteCommand(command, param);
}

bool TModuleService::RegisterFrame(const std::string& name, rt::TFormClass formClass) {
  std::lock_guard lock(frameLock_);
  auto it = std::find_if(frames_.begin(), frames_.end(),
                         [&](const TFrameItem& item) { return platform::sameTextAscii(item.Name, name); });
  // The last registration wins but the entry keeps its first spelling: "Quote" followed by "QUOTE"
  // leaves one entry "Quote" with the newer class.
  if (it != frames_.end()) it->FormClass = formClass;
  else frames_.push_back({name, formClass});
  return true;
}

rt::TFormClass TModuleService::FindFrame(const std::string& name) {
  std::lock_guard lock(frameLock_);
  auto it = std::find_if(frames_.begin(), frames_.end(),
                         [&](const TFrameItem& item) { return platform::sameTextAscii(item.Name, name); });
  // An unknown name gives a null class, so callers must check before creating a page.
  return it == frames_.end() ? nullptr : it->FormClass;
}

// ---- network

void TModuleService::GetTCPService(const std::string& name, rt::ITCPService*& service) {
  // Calling an empty std::function would throw, hence the test. The reference is assigned either
  // way, so a caller never keeps an old pointer by mistake.
  service = network_.tcpService ? network_.tcpService(name) : nullptr;
}

rt::THostItem* TModuleService::GetHostItem(const std::string& groupName, bool probe) {
  return network_.hostItem ? network_.hostItem(groupName, probe) : nullptr;
}

// ---- data keys, host values, run parameters

bool TModuleService::GetData(const std::string& name, rt::TDataInfo& data) {
  std::lock_guard lock(valuesLock_);
  return data_.GetData(name, data);
}

void TModuleService::GetParam(const std::string& name, std::string& value) {
  std::lock_guard lock(valuesLock_);
  data_.GetString(name, value);
}

void TModuleService::SetData(const std::string& name, const rt::TDataInfo& data) {
  std::lock_guard lock(valuesLock_);
  data_.SetData(name, data);
}

void TModuleService::SetParam(const std::string& name, const std::string& value) {
  std::lock_guard lock(valuesLock_);
  data_.SetString(name, value);
}

// The text is copied out under the lock, so the caller's string is unaffected by a later
// SetHostText.
void TModuleService::GetHostText(std::string& text) {
  std::lock_guard lock(valuesLock_);
  text = hostText_;
}

void TModuleService::SetHostText(const std::string& text) {
  std::lock_guard lock(valuesLock_);
  hostText_ = text;
}

void TModuleService::GetRunParams(rt::TRunParams& params) {
  std::lock_guard lock(valuesLock_);
  params = runParams_;
}

// Only the stored copy changes. The run mode already applied to the configuration stays as it is
// until LoadConfig runs.
void TModuleService::SetRunParams(const rt::TRunParams& params) {
  std::lock_guard lock(valuesLock_);
  runParams_ = params;
}

// ---- dialogs, waits, notifications, logs

void TModuleService::ShowInfo(const std::string& text) {
  platform::dialogSeam().showMessage(platform::DialogKind::Info, text, 0);
}

void TModuleService::ShowSuccess(const std::string& text) {
  platform::dialogSeam().showMessage(platform::DialogKind::Success, text, 0);
}

void TModuleService::ShowError(const std::string& text) {
  platform::dialogSeam().showMessage(platform::DialogKind::Error, text, 0);
}

void TModuleService::ShowWarning(const std::string& text) {
  platform::dialogSeam().showMessage(platform::DialogKind::Warning, text, 0);
}

// Of the message calls, this one alone passes a mode on and hands back the user's answer.
int32_t TModuleService::ShowQuestion(const std::string& text, int32_t mode) {
  return platform::dialogSeam().showMessage(platform::DialogKind::Question, text, mode);
}

void TModuleService::ShowWait(const std::string& text, int32_t interval) { platform::dialogSeam().showWait(text, interval); }

void TModuleService::HideWait(bool all) { platform::dialogSeam().hideWait(all); }

void TModuleService::NotifyEx(const std::string& text, const std::string& title, bool blink,
                              const rt::TNotifyEvent& onMore) {
  platform::dialogSeam().notify(text, title, onMore);
  // Posted rather than sent, so the caller does not wait for the main window to react.
  if (blink) platform::postMessage(MainWindowHandle(), WM_HOST_NEWMESSAGE, 0, 0);
}

void TModuleService::Notify(const std::string& text, bool blink) { NotifyEx(text, "", blink, {}); }

void TModuleService::NotifyText(const std::string& text) { Notify(text, false); }

void TModuleService::LogInfo(const std::string& text) {
  // log_ is null until SetLog, and entries made before then are dropped.
  if (log_) log_->AddLog(rt::lgInfo, text);
}

void TModuleService::LogError(const std::string& text) {
  if (log_) log_->AddLog(rt::lgError, text);
}

void TModuleService::LogDebug(const std::string& text) {
  if (log_) log_->AddLog(rt::lgDebug, text);
}

// ---- the main window

void TModuleService::ShowStatusText(const std::string& text, bool isError) {
  // The message carries the address of the caller's string. That holds because a send returns only
  // after the window has handled it; a post would leave the window with a dangling address.
  sendToMainWindow(WM_HOST_STATUSTEXT, reinterpret_cast<platform::WParam>(&text), isError ? 1 : 0);
}

void TModuleService::ShowProgress(rt::WParam wParam, rt::LParam lParam) {
  sendToMainWindow(WM_HOST_PROGRESS, static_cast<platform::WParam>(wParam), lParam);
}

void TModuleService::RunAction(const std::string& name) {
  // The post carries its own copy of the name, not the address of one kept
  // here: a later call, from any thread, cannot change or lose this one.
  platform::postTextMessage(MainWindowHandle(), WM_HOST_RUNACTION, name, 0);
}

// Maximising and restoring share one message; lParam 1 asks for the first and 0 for the second.
void TModuleService::MaximizeScreen() { sendToMainWindow(WM_HOST_MAXSCREEN, 0, 1); }

void TModuleService::RestoreScreen() { sendToMainWindow(WM_HOST_MAXSCREEN, 0, 0); }

rt::LResult TModuleService::SendMainMessage(rt::WParam wParam, rt::LParam lParam, uint32_t msg) {
  // Message id 0 stands for the screen title message, so 0 itself cannot be sent through here.
  return sendToMainWindow(msg == 0 ? WM_HOST_SCREENTITLE : msg, static_cast<platform::WParam>(wParam), lParam);
}

// ---- folders

std::string TModuleService::SubFolder(const std::string& relative) {
  // The joined path must not be empty, as back() needs a character. With appPath "/opt/app/",
  // "Data" gives "/opt/app/Data/".
  std::string path = start_.appPath + relative;
  if (path.back() != '/') path += '/';
  std::error_code failed;
  // The error_code form reports failure without throwing, and an existing folder is no failure.
  // The path is returned even when creation failed, so callers can still meet a missing folder.
  std::filesystem::create_directories(path, failed);
  if (failed) LogError("目录创建失败: " + path + ": " + failed.message());
  return path;
}

// Unlike the getters below, this one creates nothing.
void TModuleService::GetAppPath(std::string& path) { path = start_.appPath; }
void TModuleService::GetModulesPath(std::string& path) { path = SubFolder("Modules"); }
void TModuleService::GetPluginsPath(std::string& path) { path = SubFolder("Plugins"); }
void TModuleService::GetResourcePath(std::string& path) { path = SubFolder("Resource"); }
void TModuleService::GetNewsPath(std::string& path) { path = SubFolder("News"); }
void TModuleService::GetDataPath(std::string& path) { path = SubFolder("Data"); }

void TModuleService::GetUserPath(std::string& path) {
  std::string user = "Market";
  // With SingleMarketFlag set, the folder is "Users/Market" whoever is logged in; otherwise the
  // trader id picks it.
  if (!config_->SingleMarketFlag) GetParam("Trade.TraderID", user);
  if (!platform::isPlainName(user)) {  // empty: no trader yet
    // The id comes from the login; it must never lead out of "Users".
    LogError("交易员代码不能作为目录名: " + user);
    user.clear();
  }
  // A cleared id gives the "Users" folder itself; "Users/" already ends in a separator, so
  // SubFolder adds none.
  path = SubFolder("Users/" + user);
}

// ---- application, version, services

QApplication* TModuleService::GetApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

QScreen* TModuleService::GetScreen() {
  // Without a GUI application there is no screen to ask for, and callers get nullptr.
  return QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
}

void TModuleService::GetVersion(std::string& text) { GetFileVersionText(text); }

void TModuleService::GetSkinService(rt::ISkinService*& service) { service = skin_; }

void TModuleService::GetMessageService(rt::IMessageService*& service) { service = messages_; }

void TModuleService::GetMainWindowService(rt::IMainWindowService*& service) { service = mainWindow_; }

}  // namespace shell
