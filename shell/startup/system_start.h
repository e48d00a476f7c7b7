#pragma once
// The start routine: every process-wide service in a fixed order, the data
// keys, the modules and the login. The program keeps the services for its
// whole life; tests let them go.
#include <memory>
#include <string>
#include <vector>

#include "runtime/contract/interface.h"
#include "runtime/contract/window_types.h"

namespace platform {
class IniFile;
}

namespace rt {
class TNetworkService;
class TPacketPool;
class TSysLog;
}  // namespace rt

namespace shell {

class TMainWindowService;
class TMessageService;
class TModuleChecks;
class TModuleLoader;
class TModuleService;
class TSkinService;
struct TShellActions;

struct TProgramStart {
  std::string programPath;              // the program file
  std::string appPath;                  // its folder, ending in a separator
  std::vector<std::string> parameters;  // the command line after the program name
  TModuleChecks* startedChecks = nullptr;  // module checks started before the services, if any
  // Config.ini as the start read it, or none: each reader reads the file itself.
  std::shared_ptr<const platform::IniFile> config;
};

// Declared in creation order; they go in the reverse order.
struct TShellServices {
  std::unique_ptr<rt::TSysLog> log;
  std::unique_ptr<rt::TPacketPool> packets;
  std::unique_ptr<TSkinService> skin;
  std::unique_ptr<TMessageService> messages;
  std::unique_ptr<TMainWindowService> mainWindow;
  std::unique_ptr<TModuleService> host;
  std::unique_ptr<rt::TNetworkService> network;
  std::unique_ptr<TModuleLoader> loader;
  std::unique_ptr<TShellActions> actions;

  TShellServices();
  ~TShellServices();
};

// The top-most ancestor of the window; 0 for 0. Handles on this platform have
// no parents, so a window is its own top.
rt::WindowHandle GetTopParentWindow(rt::WindowHandle wnd);

// True when the services stand, the modules are loaded and the login
// succeeded. Any error is shown as "初始化系统失败!原因:..." and answers false.
bool StartSystem(TShellServices& services, const TProgramStart& program, rt::WindowHandle parentWnd,
                 rt::IInterface* setInService);

}  // namespace shell
