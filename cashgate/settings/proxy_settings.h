#pragma once
// The library's proxy settings as the proxy window applies them.
#include <string>

#include "runtime/proxy/socks_param.h"

namespace cashgate {

// What keeps settings from being applied as they stand: with the proxy on, a
// port outside 1-65535, which no connection could use; a user name or
// password that would be written (proxy and login on) but holds a character
// that Bank.ini, a GBK file, cannot.
enum class ProxyFault { None, Port, Username, Password };
ProxyFault FindProxyFault(const rt::TSocksParam& param);
// The text that refuses the settings.
std::string ProxyFaultText(ProxyFault fault);

// The library's record takes the settings: every later connection of the
// fund-server client and every later host check copies them when it starts,
// so a check under way keeps the settings it began with. Then Bank.ini
// [SocksParam] is replaced: UseSocks, SocksType, SocksHost, SocksPort and
// SocksAuth in this order, then SocksUsername and SocksPassword (plain) only
// when both UseSocks and SocksAuth are on. Write errors are left unreported.
void ApplyProxySettings(const rt::TSocksParam& param);

}  // namespace cashgate
