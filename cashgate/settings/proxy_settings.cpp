/*
 * Checks a proxy record and stores it, first in bankUnit() and then in Bank.ini.
 * ApplyProxySettings does no checking of its own, so a caller runs FindProxyFault first.
 */
#include "cashgate/settings/proxy_settings.h"

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/bank_unit.h"
#include "platform/core/gbk.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

bool gbkHolds(const std::string& text) {
  // toGbk counts in lost the characters it could not convert; the converted text itself is not
  // needed.
  std::size_t lost = 0;
  platform::toGbk(text, lost);
  return lost == 0;
}

}  // namespace

ProxyFault FindProxyFault(const rt::TSocksParam& param) {
  // The order matters: with the proxy off even port 0 passes, and with the login off the name and
  // password are not looked at.
  if (!param.UseSocks) return ProxyFault::None;
  if (param.SocksPort < 1 || param.SocksPort > 65535) return ProxyFault::Port;
  if (!param.SocksAuth) return ProxyFault::None;
  if (!gbkHolds(param.SocksUsername)) return ProxyFault::Username;
  if (!gbkHolds(param.SocksPassword)) return ProxyFault::Password;
  return ProxyFault::None;
}

std::string ProxyFaultText(ProxyFault fault) {
  switch (fault) {
    case ProxyFault::Port: return "代理服务器端口必须在1到65535之间!";
    case ProxyFault::Username: return "用户名含有无法保存的字符!";
    case ProxyFault::Password: return "密码含有无法保存的字符!";
    case ProxyFault::None: break;
  }
  return {};
}

void ApplyProxySettings(const rt::TSocksParam& param) {
  bankUnit().SocksParam = param;
  platform::IniFile ini(appPath() / kBankIni);
  const char* section = "SocksParam";
  // Erased first so that an earlier user name and password do not stay in the file when the last
  // two writes are skipped.
  ini.eraseSection(section);
  ini.writeBool(section, "UseSocks", param.UseSocks);
  ini.writeInteger(section, "SocksType", param.SocksType);
  ini.writeString(section, "SocksHost", param.SocksHost);
  ini.writeInteger(section, "SocksPort", param.SocksPort);
  ini.writeBool(section, "SocksAuth", param.SocksAuth);
  if (param.UseSocks && param.SocksAuth) {
    ini.writeString(section, "SocksUsername", param.SocksUsername);
    ini.writeString(section, "SocksPassword", param.SocksPassword);
  }
}

}  // namespace cashgate
