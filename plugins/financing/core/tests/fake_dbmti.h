#pragma once
// The sibling plug-in "Common.DBMTI" as the host finds it: a position answers
// the service the test gives it, or none (as positions 1 and 7 do unless told).
#include <string>

#include "plugins/financing/core/dbmti_plugin_service.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_interfaces.h"

namespace loanwell::testing {

class FakeDBMTI : public rt::Implements<rt::TInterfaceModule, rt::IModule, IDBMTIPluginService> {
 public:
  void GetModuleName(std::string& name) override { name = kDBMTIModuleName; }
  services::IClientLoginService* GetClientLoginService() override { return login; }
  services::IDataService* GetDataService() override { return data; }
  rt::IInterface* GetService3() override { return nullptr; }
  rt::IInterface* GetService4() override { return nullptr; }
  rt::IInterface* GetService5() override { return nullptr; }
  rt::IInterface* GetService6() override { return nullptr; }
  services::IRzService* GetRzService() override { return rz; }

  services::IClientLoginService* login = nullptr;  // position 1
  services::IDataService* data = nullptr;          // position 2
  services::IRzService* rz = nullptr;              // position 7
};

}  // namespace loanwell::testing
