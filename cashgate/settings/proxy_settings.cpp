#include "cashgate/settings/proxy_settings.h"

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/core/bank_unit.h"
#include "platform/core/ini_file.h"

namespace cashgate {

void ApplyProxySettings(const rt::TSocksParam& param) {
  bankUnit().SocksParam = param;
  platform::IniFile ini(appPath() / kBankIni);
  const char* section = "SocksParam";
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
