// A module shared object for the loader's tests, built in several variants
// from this one source: without a version export, with another version,
// without an initialisation, with one that raises, a good one, a good
// system module (InitCorebay), a system module whose login raises, and ones
// whose loading itself throws, crashes (after writing into every descriptor
// it was handed), ends the process or never ends, and one whose
// initialisation ends the process. The good ones register the module "Fixture"
// (the system one "FixtureSystem"); when the host has a message
// service it also waits for 0xE001 and then writes, to "login_seen.txt" in the
// program folder, the trader id and the firm id of the login record.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/trim.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/error.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/module_entry.h"
#include "runtime/contract/module_interfaces.h"

#ifndef FIXTURE_INIT_NAME
#define FIXTURE_INIT_NAME InitModule
#endif
#ifndef FIXTURE_MODULE_NAME
#define FIXTURE_MODULE_NAME "Fixture"
#endif

namespace {

rt::IModuleService* host = nullptr;

#if defined(FIXTURE_LOAD_THROWS) || defined(FIXTURE_LOAD_CRASHES) || defined(FIXTURE_LOAD_HANGS) || \
    defined(FIXTURE_LOAD_EXITS)
// Runs while the library loads, before any entry point is looked up.
struct LoadTimeFailure {
  LoadTimeFailure() {
#if defined(FIXTURE_LOAD_THROWS)
    throw rt::Error("fixture static constructor failed");
#elif defined(FIXTURE_LOAD_CRASHES)
    // Scribbles into every descriptor it was handed first: the number of
    // SIGTERM, as a program's signal pipe would carry it.
    const char scribble = SIGTERM;
    for (int fd = 3; fd < 1024; ++fd) (void)!::write(fd, &scribble, 1);
    std::raise(SIGSEGV);
#elif defined(FIXTURE_LOAD_EXITS)
    std::exit(0);
#else
    for (;;) ::pause();
#endif
  }
} loadTimeFailure;
#endif

class FixtureModule : public rt::Implements<rt::TInterfaceModule, rt::IModule> {
 public:
  void GetModuleName(std::string& name) override { name = FIXTURE_MODULE_NAME; }
};

#ifdef FIXTURE_LOGIN_RAISES
// A login module whose login raises something that is no std::exception.
class FixtureLogin : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleLogin> {
 public:
  void GetModuleName(std::string& name) override { name = FIXTURE_MODULE_NAME; }
  bool Login() override { throw 42; }
  bool IsLoginFatal() override { return true; }
  void GetLoginError(std::string&) override {}
};
FixtureLogin module;
#else
FixtureModule module;
#endif

class LoginWatcher : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam, platform::LParam) override {
    if (msg != rt::MSG_LOGIN_DONE) return 0;
    std::string trader;
    std::string appPath;
    host->GetParam("Trade.TraderID", trader);
    host->GetAppPath(appPath);
    rt::TDataInfo info;
    std::string firm = "none";
    if (host->GetData("Trade.LoginRet", info) && info.Flags == rt::kDataPointer && info.PtrValue)
      firm = platform::Trim(std::string(static_cast<const char*>(info.PtrValue) + 48, 16));
    std::ofstream(appPath + "login_seen.txt", std::ios::app) << "trader=" << trader << " firm=" << firm << "\n";
    return 0;
  }
};

}  // namespace

extern "C" {

#ifndef FIXTURE_NO_VERSION
RT_EXPORT const char* InterfaceVersion() { return FIXTURE_VERSION; }
#endif

#ifndef FIXTURE_NO_INIT
RT_EXPORT void FIXTURE_INIT_NAME(rt::IModuleService* service, int32_t*) {
#ifdef FIXTURE_INIT_RAISES
  throw rt::Error("fixture initialisation failed");
#endif
#ifdef FIXTURE_INIT_ENDS_PROCESS
  ::_exit(0);  // the quickest end a module can make of its host
#endif
  host = service;
  service->RegisterModule(static_cast<rt::IModule*>(&module));
  rt::IMessageService* messages = nullptr;
  service->GetMessageService(messages);
  if (!messages) return;
  static LoginWatcher watcher;  // lives for the whole run, as the module does
  messages->RegisterMessage(watcher.handle(), rt::MSG_LOGIN_DONE);
}
#endif
}
