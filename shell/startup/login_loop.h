#pragma once
// The login loop of the start-up: passes over the modules that implement
// IModuleLogin until one reports a successful login, then 0xE001 to every
// window registered for it.
namespace shell {

class TModuleService;

// A module that fails this many passes in a row without showing any window
// ends the loop: nobody could answer it, and the program would spin forever.
inline constexpr int kMaxSilentLoginFailures = 3;

// embedded: the host was given a parent window or an embedding interface; a
// failed pass then answers false at once. Raises rt::Error when no module
// implements IModuleLogin.
bool LoginModules(TModuleService& host, bool embedded);

}  // namespace shell
