/*
 * Writes a default four-column grid layout to Bank.ini when its section is not there yet. The
 * section's existence alone decides, so one that holds only some of the keys is not filled up.
 */
#include "cashgate/settings/server_grid_layout.h"

#include <utility>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "platform/core/ini_file.h"

namespace cashgate {

void EnsureServerGridLayout() {
  platform::IniFile ini(appPath() / kBankIni);
  const char* section = "SetDBGrid4";
  if (ini.sectionExists(section)) return;
  // Each comma list has one entry per column, in column order: the first column is 40 wide and
  // titled 选择.
  const std::pair<const char*, const char*> entries[] = {
      {"ColWidth", "40,120,140,70"},
      {"ColTotal", "0,0,0,0"},
      {"ColVisual", "1,1,1,1"},
      {"ColTag", "1,2,3,4"},
      {"ColAlign", "E,C,C,C"},
      {"ColColor", "clWhite,clWhite,clWhite,clWhite"},
      {"ColStyle", "0,0,0,0"},
      {"ColDBWidth", "1,40,100,10"},
      {"ColDataType", "1,0,0,0"},
      {"Col1", "选择"},
      {"Col2", "服务器名称"},
      {"Col3", "服务器IP"},
      {"Col4", "端口"},
  };
  for (const auto& [key, value] : entries) ini.writeString(section, key, value);
}

}  // namespace cashgate
