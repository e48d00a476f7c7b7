#pragma once
// What the sibling plug-in registered as "Common.DBMTI" offers: ready service
// proxies of the business middleware. The plug-in uses three of its positions.
#include "runtime/contract/interface.h"

namespace services {
class IClientLoginService;
class IDataService;
class IRzService;
}  // namespace services

namespace loanwell {

inline constexpr const char* kDBMTIModuleName = "Common.DBMTI";

struct IDBMTIPluginService : rt::IInterface {
  static constexpr rt::Guid IID = rt::guid("{973EC64B-D27A-46B1-A2B0-F644FF2DCA23}");
  virtual services::IClientLoginService* GetClientLoginService() = 0;  // 3
  virtual services::IDataService* GetDataService() = 0;                // 4
  // 5-8: services the plug-in never asks for; the slots keep the positions.
  virtual rt::IInterface* GetService3() = 0;
  virtual rt::IInterface* GetService4() = 0;
  virtual rt::IInterface* GetService5() = 0;
  virtual rt::IInterface* GetService6() = 0;
  virtual services::IRzService* GetRzService() = 0;  // 9

 protected:
  ~IDBMTIPluginService() = default;
};

}  // namespace loanwell
