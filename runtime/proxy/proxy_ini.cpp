/*
 * Builds a TSocksParam from the ini file, passing the struct's own initial values as fallbacks so
 * that the defaults live in one place.
 */
#include "runtime/proxy/proxy_ini.h"

#include "platform/core/ini_file.h"

namespace rt {

TSocksParam LoadSocksParam(const std::filesystem::path& fileName) {
  const platform::IniFile ini(fileName);
  const char* section = "SocksParam";
  TSocksParam param;
  param.UseSocks = ini.readBool(section, "UseSocks", param.UseSocks);
  // Kept as 32 bits until the range check: narrowed first, 258 would turn into 2 and pass as a
  // valid type.
  int32_t type = ini.readInteger(section, "SocksType", param.SocksType);
  // The type is a byte: a negative value wraps to one above 3 as well.
  param.SocksType = type >= 0 && type <= TSocksParam::HttpConnect ? static_cast<uint8_t>(type) : uint8_t{TSocksParam::Socks5};
  param.SocksHost = ini.readString(section, "SocksHost", param.SocksHost);
  // The fallback above does not cover a key that is present but has no value.
  if (param.SocksHost.empty()) param.SocksHost = "127.0.0.1";
  param.SocksPort = ini.readInteger(section, "SocksPort", param.SocksPort);
  param.SocksAuth = ini.readBool(section, "SocksAuth", param.SocksAuth);
  if (param.UseSocks && param.SocksAuth) {
    param.SocksUsername = ini.readString(section, "SocksUsername");
    param.SocksPassword = ini.readString(section, "SocksPassword");
  }
  return param;
}

}  // namespace rt
