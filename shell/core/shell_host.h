#pragma once
// The module host as the shell's own windows reach it: their skin colours,
// their log entries, the program's folders and data keys, the registered
// page classes. The start routine sets it once the host stands; before that
// (and in tests that set none) the windows keep their own colours and log
// nothing.
namespace rt {
struct IModuleService;
struct ISkinService;
}  // namespace rt

namespace shell {

class TModuleService;

rt::IModuleService* ShellHost();
// The same host with the operations the shell calls directly (saving the
// configuration), or nullptr.
TModuleService* ShellModuleService();
void SetShellHost(TModuleService* host);
// The host's skin service, or nullptr.
rt::ISkinService* ShellSkin();

}  // namespace shell
