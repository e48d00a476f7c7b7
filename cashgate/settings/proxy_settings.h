#pragma once
// The library's proxy settings as the proxy window applies them.
#include "runtime/proxy/socks_param.h"

namespace cashgate {

// The library's record takes the settings: every later connection of the
// fund-server client and every later host check copies them when it starts,
// so a check under way keeps the settings it began with. Then Bank.ini
// [SocksParam] is replaced: UseSocks, SocksType, SocksHost, SocksPort and
// SocksAuth in this order, then SocksUsername and SocksPassword (plain) only
// when both UseSocks and SocksAuth are on. Write errors are left unreported.
void ApplyProxySettings(const rt::TSocksParam& param);

}  // namespace cashgate
