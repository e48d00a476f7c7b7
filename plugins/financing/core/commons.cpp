#include "plugins/financing/core/commons.h"

#include "platform/core/paths.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/core/shared_host.h"
#include "plugins/financing/core/strip_markup.h"
#include "runtime/contract/module_service.h"

namespace loanwell {

void ShowHostWarning(const std::string& text) {
  if (rt::IModuleService* host = SharedHost().Host) host->ShowWarning(text);
}

void WriteHostLog(const std::string& text) {
  if (rt::IModuleService* host = SharedHost().Host) host->LogInfo(text);
}

void WriteFileLog(const std::string& text, const std::string& fileName) {
  GetSysLogManager().AddLog(StripMarkup(text), fileName);
}

std::string GetModulePath() {
  // An address inside this code: the plug-in file, or the program when linked in.
  return platform::moduleFolder(reinterpret_cast<const void*>(&GetModulePath));
}

}  // namespace loanwell
