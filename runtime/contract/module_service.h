/*
 * Declares the single interface through which modules reach the host: registration, shared values,
 * messages to the user, logging, paths and further services. A module gets a pointer to it at
 * initialisation and calls it through the virtual table, so host and modules must agree on the
 * position of every operation. Larger services are not part of it but are fetched from it as
 * separate interfaces.
 */
#pragma once
// The host interface every module and plug-in receives at initialisation.
// Operations are declared in slot order; see the module host for behaviour.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/contract/form_class.h"
#include "runtime/contract/interface.h"
#include "runtime/contract/records.h"
#include "runtime/contract/window_types.h"

// Only pointers to these are used here, so modules that never touch them need no Qt headers.
class QApplication;
class QScreen;

namespace rt {

// Declared but not defined here. Code that calls a fetched service, or passes it on as an
// IInterface, must include the header that defines it.
struct ITCPService;
struct ISkinService;
struct IMessageService;
struct IMainWindowService;
struct TSystemConfig;

// The "more" handler of a notification.
using TNotifyEvent = std::function<void()>;

// The numbers behind the operations are table positions; they begin at 3 because IInterface takes
// 0 to 2. Inserting, removing or reordering an operation shifts those after it, and modules built
// before the change would call the wrong ones.
struct IModuleService : IInterface {
  // Supports finds the interface by this value, so host and modules must be built with the same
  // one.
  static constexpr Guid IID = guid("{2D3F3A5F-EE1B-40DD-9A0E-E8B79BB54BB5}");
  // Registering does not keep the module alive, since reference counting does nothing; its owner
  // must keep it for as long as it is registered.
  virtual bool RegisterModule(IInterface* module) = 0;                                      // 3
  virtual bool UnregisterModule(IInterface* module) = 0;                                    // 4
  // The factory is passed as a bare pointer and its destructor is protected, so the host cannot
  // free it through this pointer.
  virtual bool RegisterFrame(const std::string& name, TFormClass formClass) = 0;            // 5
  virtual TFormClass FindFrame(const std::string& name) = 0;                                // 6
  // The result arrives in the caller's pointer and nothing is returned. Set the pointer to nullptr
  // before the call and test it afterwards.
  virtual void GetTCPService(const std::string& name, ITCPService*& service) = 0;           // 7
  virtual THostItem* GetHostItem(const std::string& groupName, bool probe) = 0;             // 8
  // Gives only the root interface. Pass it through Supports to reach a specific one such as
  // IModuleCommand; Supports accepts nullptr, so the two calls can be chained.
  virtual IInterface* FindModule(const std::string& name) = 0;                              // 9
  virtual bool SendCommand(const std::string& moduleName, const std::string& command,
                           int32_t param) = 0;                                              // 10
  virtual bool GetData(const std::string& name, TDataInfo& data) = 0;                       // 11
  // Unlike GetData this returns no success flag, so a caller cannot tell a missing value from an
  // empty one. ActiveTradeType starts with an empty string for that reason.
  virtual void GetParam(const std::string& name, std::string& value) = 0;                   // 12
  virtual void SetData(const std::string& name, const TDataInfo& data) = 0;                 // 13
  virtual void SetParam(const std::string& name, const std::string& value) = 0;             // 14
  virtual void ShowInfo(const std::string& text) = 0;                                       // 15
  virtual void ShowSuccess(const std::string& text) = 0;                                    // 16
  virtual void ShowError(const std::string& text) = 0;                                      // 17
  virtual void ShowWarning(const std::string& text) = 0;                                    // 18
  virtual int32_t ShowQuestion(const std::string& text, int32_t mode) = 0;                  // 19
  virtual void ShowStatusText(const std::string& text, bool isError) = 0;                   // 20
  virtual void ShowWait(const std::string& text, int32_t interval) = 0;                     // 21
  virtual void HideWait(bool all) = 0;                                                      // 22
  // Whatever onMore captures must still be alive when the handler runs, which need not be during
  // this call.
  virtual void NotifyEx(const std::string& text, const std::string& title, bool blink,
                        const TNotifyEvent& onMore) = 0;                                    // 23
  virtual void Notify(const std::string& text, bool blink) = 0;                             // 24
  virtual void NotifyText(const std::string& text) = 0;                                     // 25
  virtual void LogInfo(const std::string& text) = 0;                                        // 26
  virtual void LogError(const std::string& text) = 0;                                       // 27
  virtual void LogDebug(const std::string& text) = 0;                                       // 28
  virtual void ShowProgress(WParam wParam, LParam lParam) = 0;                              // 29
  // The paths are written into the caller's std::string, so host and modules must be built with
  // compatible C++ libraries.
  virtual void GetAppPath(std::string& path) = 0;                                           // 30
  virtual void GetModulesPath(std::string& path) = 0;                                       // 31
  virtual void GetPluginsPath(std::string& path) = 0;                                       // 32
  virtual void GetUserPath(std::string& path) = 0;                                          // 33
  virtual void GetResourcePath(std::string& path) = 0;                                      // 34
  virtual void GetNewsPath(std::string& path) = 0;                                          // 35
  virtual void GetDataPath(std::string& path) = 0;                                          // 36
  // Holds position 37. Without it GetApplication would move from 38 to 37, and so on down the
  // list.
  virtual int32_t GetReserved1() = 0;                                                       // 37
  virtual QApplication* GetApplication() = 0;                                               // 38
  virtual QScreen* GetScreen() = 0;                                                         // 39
  virtual void GetVersion(std::string& text) = 0;                                           // 40
  virtual int32_t GetReserved2() = 0;                                                       // 41
  virtual void GetSkinService(ISkinService*& service) = 0;                                  // 42
  virtual void GetMessageService(IMessageService*& service) = 0;                            // 43
  virtual void GetMainWindowService(IMainWindowService*& service) = 0;                      // 44
  // Typed as the root interface, unlike the services above, so the caller has to ask for the
  // specific one through Supports.
  virtual void GetSetInService(IInterface*& service) = 0;                                   // 45
  // A date and time in one number: whole days, with the time of day as the fraction, so 09:00 adds
  // 0.375.
  virtual double GetTradeDateTime() = 0;                                                    // 46
  virtual void SetTradeDateTime(double value) = 0;                                          // 47
  virtual bool GetHostFlag() = 0;                                                           // 48
  virtual void SetHostFlag(bool value) = 0;                                                 // 49
  virtual void GetHostText(std::string& text) = 0;                                          // 50
  virtual void SetHostText(const std::string& text) = 0;                                    // 51
  virtual void SetSystemConfig(TSystemConfig* config) = 0;                                  // 52
  // Hands out a pointer, so a change made through it reaches the configuration object itself.
  // GetRunParams instead fills a record that belongs to the caller.
  virtual TSystemConfig* GetSystemConfig() = 0;                                             // 53
  virtual void GetRunParams(TRunParams& params) = 0;                                        // 54
  virtual void SetRunParams(const TRunParams& params) = 0;                                  // 55
  virtual void RunAction(const std::string& name) = 0;                                      // 56
  virtual void MaximizeScreen() = 0;                                                        // 57
  virtual void RestoreScreen() = 0;                                                         // 58
  // The message id comes last here but first in IMessageService::Send, so take care when turning
  // one call into the other.
  virtual LResult SendMainMessage(WParam wParam, LParam lParam, uint32_t msg) = 0;          // 59
};

}  // namespace rt
