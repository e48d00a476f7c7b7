#pragma once
// The host's module list for a walk under the module lock.
#include "runtime/core/module_list.h"
#include "shell/core/module_service.h"

namespace shell {

class TLockedModules {
 public:
  explicit TLockedModules(TModuleService& host) : host_(host), list_(host.GetModuleList()) {}
  ~TLockedModules() { host_.ReleaseModuleList(); }
  TLockedModules(const TLockedModules&) = delete;
  TLockedModules& operator=(const TLockedModules&) = delete;

  const rt::TModuleList& list() const { return list_; }

 private:
  TModuleService& host_;
  const rt::TModuleList& list_;
};

}  // namespace shell
