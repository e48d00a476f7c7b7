#pragma once
// The host references every part of the plug-in reads: set when the host binds
// the plug-in and at the login, kept for the life of the process.
#include "runtime/contract/window_types.h"

namespace rt {
struct IMainWindowService;
struct IModuleService;
struct ISkinService;
struct ITCPService;
}  // namespace rt

namespace loanwell {

struct TSharedHost {
  rt::IModuleService* Host = nullptr;
  // The server groups named in Config.ini; none for a group the host does not know.
  rt::ITCPService* TradeTCP = nullptr;
  rt::ITCPService* MarketTCP = nullptr;
  rt::ITCPService* FTPTCP = nullptr;
  rt::ITCPService* OperationTCP = nullptr;
  rt::IMainWindowService* MainWindow = nullptr;
  rt::ISkinService* Skin = nullptr;
  rt::WindowHandle MessageWindow = 0;  // the module object's hidden window
};

TSharedHost& SharedHost();

}  // namespace loanwell
