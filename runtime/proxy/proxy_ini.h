#pragma once
// Reads proxy settings from section [SocksParam] of a settings file
// ("Proxy.ini" of the program, "Bank.ini" of the bank-transfer library).
#include <filesystem>

#include "runtime/proxy/socks_param.h"

namespace rt {

// A missing file or key gives the defaults of TSocksParam. Types 4 and above
// become SOCKS 5; an empty host becomes "127.0.0.1"; user name and password
// are read only when UseSocks and SocksAuth are both on.
TSocksParam LoadSocksParam(const std::filesystem::path& fileName);

}  // namespace rt
