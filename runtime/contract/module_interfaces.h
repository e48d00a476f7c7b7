#pragma once
// Interfaces that module objects implement and the host calls. Operations are
// declared in slot order: moving one would make modules call the wrong slot.
#include <cstdint>
#include <string>

#include "runtime/contract/form_class.h"
#include "runtime/contract/interface.h"
#include "runtime/contract/records.h"

namespace platform {
class StringList;
}

namespace rt {

struct IModule : IInterface {
  static constexpr Guid IID = guid("{2919B7D3-5AC3-426D-A4CE-41458AC41071}");
  // Registration name, compared without regard to case.
  virtual void GetModuleName(std::string& name) = 0;  // 3
};

struct IModuleFrame : IInterface {
  static constexpr Guid IID = guid("{03C2AA86-1C26-4F46-A69E-EB422DD46648}");
  virtual TFormClass GetFormClass() = 0;  // 3
  virtual void Activate() = 0;            // 4
  // 5: kept so later slots stay in place; the host never calls it.
  virtual void UnusedSlot5() {}
  virtual void Resize() = 0;                             // 6
  virtual void GetTradeState(std::string& text) = 0;     // 7
  virtual void GetNews(std::string& text) = 0;           // 8
  virtual void GetGroupName(std::string& name) = 0;      // 9
  virtual bool GetEnabled() = 0;                         // 10
  virtual bool GetVisible() = 0;                         // 11
  virtual void GetTradeTypeID(std::string& id) = 0;      // 12
};

struct IModuleNews : IInterface {
  static constexpr Guid IID = guid("{2D29728F-50CF-4AD1-9387-203806185231}");
  virtual void GetNewsList(platform::StringList& list) = 0;                     // 3
  virtual void GetNewsText(const std::string& id, std::string& caption) = 0;  // 4
  virtual void ShowNews(const std::string& id) = 0;                           // 5
};

struct IModuleLogin : IInterface {
  static constexpr Guid IID = guid("{FC80EC78-241E-4346-A226-E6A29F0DF8B2}");
  virtual bool Login() = 0;                            // 3
  virtual bool IsLoginFatal() = 0;                     // 4
  virtual void GetLoginError(std::string& text) = 0;  // 5
};

struct IModuleMenu : IInterface {
  static constexpr Guid IID = guid("{C8F56C97-0016-4CC1-A7C7-8BB55B31D3FF}");
  virtual int32_t GetMenuCount() = 0;                       // 3
  virtual void MenuClick(const std::string& name) = 0;      // 4
  virtual TModuleMenuItem* GetMenuItem(int32_t index) = 0;  // 5, nullptr when none
};

struct IModuleCommand : IInterface {
  static constexpr Guid IID = guid("{B399FB3E-EFC4-455F-A27F-029955B12CBE}");
  virtual bool ExecuteCommand(const std::string& command, int32_t param) = 0;  // 3
};

// Nothing calls or implements these; the slots stay so the positions hold.
struct ISetInModuleService : IInterface {
  static constexpr Guid IID = guid("{659B6C1A-69BA-4418-872C-E5C2A98194ED}");
  virtual void UnusedSlot3() = 0;
  virtual void UnusedSlot4() = 0;
  virtual void UnusedSlot5() = 0;
  virtual void UnusedSlot6() = 0;
  virtual void UnusedSlot7() = 0;
  virtual void UnusedSlot8() = 0;
  virtual void UnusedSlot9() = 0;
  virtual void UnusedSlot10() = 0;
  virtual void UnusedSlot11() = 0;
  virtual void UnusedSlot12() = 0;
};

}  // namespace rt
