/*
 * Builds the program's services in order of dependence, loads the modules, runs the login and then
 * adds the shell's actions. The services live in one struct that the caller owns, and several of
 * them are also published through process-wide hooks: the exit log, the data module's log, the
 * problem reporter and the shell host. The destructor of the struct withdraws these hooks. An
 * exception on the way ends in one logged warning and false.
 */
#include "shell/startup/system_start.h"

#include <QGuiApplication>

#include "platform/core/problem_report.h"
#include "platform/loop/main_loop.h"
#include "platform/window/dialog_seam.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/system_config.h"
#include "runtime/core/packet_pool.h"
#include "runtime/core/sys_log.h"
#include "runtime/network/network_service.h"
#include "shell/core/main_window_handle.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/core/process_exit.h"
#include "shell/core/shell_host.h"
#include "shell/core/skin_service.h"
#include "shell/startup/data_module.h"
#include "shell/startup/log_failure_status.h"
#include "shell/startup/login_loop.h"
#include "shell/startup/module_loader.h"
#include "shell/startup/shell_actions.h"

namespace shell {

namespace {

// The hourglass for the start-up; every way out sets the cursor back.
class WaitCursor {
 public:
  WaitCursor() {
    // Override cursors belong to QGuiApplication; with no application, or one without a GUI,
    // nothing is set and nothing needs restoring.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      on_ = true;
    }
  }
  ~WaitCursor() { restore(); }
  void restore() {
    // Qt keeps override cursors on a stack. The flag makes sure that one push is popped once, even
    // when restore() is called early and the destructor calls it again.
    if (on_) QGuiApplication::restoreOverrideCursor();
    on_ = false;
  }

 private:
  bool on_ = false;
};

// The callbacks hold references to the host and the log, so both must exist before this is called
// and outlive the network service that receives the result.
rt::NetworkServiceEnvironment networkEnvironment(TShellServices& services, const std::string& appPath) {
  TModuleService& host = *services.host;
  rt::TSysLog& log = *services.log;
  rt::NetworkServiceEnvironment env;
  env.setData = [&host](const std::string& name, const rt::TDataInfo& data) { host.SetData(name, data); };
  env.config = host.GetSystemConfig();
  // Posted rather than sent, so the calling thread does not wait for the window. The handle is
  // looked up at each call, not when the environment is built.
  env.tcp.postToMainWindow = [](uint32_t message, intptr_t wParam, intptr_t lParam) {
    platform::postMessage(MainWindowHandle(), message, wParam, lParam);
  };
  env.tcp.showStatusError = [&host](const std::string& text) { host.ShowStatusText(text, true); };
  env.tcp.logError = [&log](const std::string& text) { log.AddLog(rt::lgError, text); };
  env.tcp.proxyIni = appPath + "Proxy.ini";
  return env;
}

// The order matters: the log comes first because later services report to it, and the host
// precedes the network, whose environment needs its configuration and callbacks. If a step throws,
// the members made so far stay in services for the caller to destroy.
void createServices(TShellServices& services, const TProgramStart& program, rt::WindowHandle parentWnd,
                    rt::IInterface* setInService) {
  const std::string& appPath = program.appPath;
  services.log = std::make_unique<rt::TSysLog>(appPath + "Logs/");
  platform::MainLoop& loop = platform::mainLoop();
  services.log->SetWriteFailureReport([&services, &loop](const std::string& text) {
    // From the log's thread: the host is the main thread's, and a wait on the
    // main thread could meet a main thread waiting for the log.
    loop.post([&services, &loop, text] {
      // The log exists before the host does, so a report that arrives early finds no host and is
      // dropped.
      if (services.host) ShowLogFailureInStatusText(*services.host, loop, text);
    });
  });
  SetExitLog(services.log.get());
  TDM::SetLog(services.log.get());
  rt::TSysLog& log = *services.log;
  // The reporter refers to the log by reference, which is why the destructor replaces it with an
  // empty one.
  platform::setProblemReporter([&log](const std::string& text) { log.AddLog(rt::lgError, text); });
  services.packets = std::make_unique<rt::TPacketPool>();
  services.skin = std::make_unique<TSkinService>(appPath + "Skins/",
                                                 [&log](const std::string& text) { log.AddLog(rt::lgError, text); });
  services.messages = std::make_unique<TMessageService>();
  services.mainWindow = std::make_unique<TMainWindowService>();
  services.host = std::make_unique<TModuleService>(THostStart{appPath, program.parameters, parentWnd, setInService},
                                                   program.config);
  SetShellHost(services.host.get());
  services.network = std::make_unique<rt::TNetworkService>(*services.packets, networkEnvironment(services, appPath));
  services.network->LoadFromFile(appPath + "Network.xml");

  TModuleService& host = *services.host;
  rt::TNetworkService& network = *services.network;
  host.SetLog(services.log.get());
  // The host reaches the network through these two functions, which refer to the service itself;
  // it must therefore not call them once the network is gone.
  host.SetNetwork({[&network](const std::string& kind) -> rt::ITCPService* { return network.GetTCPService(kind); },
                   [&network](const std::string& group, bool probe) { return network.GetHostItem(group, probe); }});
  host.SetServices(services.skin.get(), services.messages.get(), services.mainWindow.get());
}

void showStartFailure(TShellServices& services, const std::string& reason) {
  const std::string text = "初始化系统失败!原因:<BR><RED>" + reason + "</C>";
  // The log may be missing if its own construction was what failed; the warning is shown
  // regardless.
  if (services.log) services.log->AddLog(rt::lgError, text);
  platform::dialogSeam().showMessage(platform::DialogKind::Warning, text, 0);
}

// Runs before the modules load, so that they can already read these values. Handles are stored as
// decimal text, and no parent window gives "0".
void setDataKeys(TModuleService& host, rt::WindowHandle parentWnd, rt::IInterface* setInService) {
  host.SetParam("ParentHandle", std::to_string(parentWnd));
  host.SetParam("FirstParentHandle", std::to_string(GetTopParentWindow(parentWnd)));
  host.SetParam("SetInPluginFlag", setInService ? "-1" : "0");
}

}  // namespace

TShellServices::TShellServices() = default;
// Runs before the members are destroyed, so the log and the host are still valid while the hooks
// that point to them are withdrawn. It must also cope with a start that broke off halfway, hence
// the null tests.
TShellServices::~TShellServices() {
  if (log) log->SetWriteFailureReport({});  // its report would reach services that are going
  // The network threads call into the host and the log: they stop first.
  actions.reset();
  loader.reset();
  network.reset();
  // Flushed after the network has stopped, so that entries written during its shutdown are
  // included.
  if (log) log->Flush();
  SetExitLog(nullptr);
  TDM::SetLog(nullptr);
  // Clears the global host only if it is this one, leaving a host set by someone else in place.
  if (ShellHost() == host.get()) SetShellHost(nullptr);
  platform::setProblemReporter({});
}

// The handle comes back unchanged, so "ParentHandle" and "FirstParentHandle" carry the same
// number.
rt::WindowHandle GetTopParentWindow(rt::WindowHandle wnd) { return wnd; }

bool StartSystem(TShellServices& services, const TProgramStart& program, rt::WindowHandle parentWnd,
                 rt::IInterface* setInService) {
  WaitCursor cursor;
  std::string reason;
  try {
    createServices(services, program, parentWnd, setInService);
    TModuleService& host = *services.host;
    setDataKeys(host, parentWnd, setInService);

    services.loader = std::make_unique<TModuleLoader>(host, program.appPath);
    // Must come before LoadModules, which is where the loads use the answers of checks already
    // under way.
    if (program.startedChecks) services.loader->TakeStartedChecks(*program.startedChecks);
    std::string modulesPath;
    host.GetModulesPath(modulesPath);
    // A plain false here or from the login ends the start without the warning below; only
    // exceptions reach it.
    if (!services.loader->LoadModules(modulesPath)) return false;
    services.loader->CheckModules();

    // The login waits for the user, so the hourglass has to be gone by then.
    cursor.restore();
    // The flag is true when the program was given a parent window or a service from outside, and
    // false for a start with neither.
    if (!LoginModules(host, parentWnd != 0 || setInService != nullptr)) return false;
    services.actions = CreateShellActions(host, *services.messages, *services.mainWindow, program.programPath);
    return true;
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
    reason = "未知异常";  // a module may raise anything; the start-up still ends with its warning
  }
  cursor.restore();  // the warning waits for the user, not the user for the program
  showStartFailure(services, reason);
  return false;
}

}  // namespace shell
