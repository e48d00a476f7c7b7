/*
 * Fills a settings object from the ini file. Construction only takes the folders, creating the log
 * folder if needed; the other settings keep their defaults until LoadFromIni runs.
 */
#include "cashgate/core/bank_paras.h"

#include "cashgate/core/app_path.h"
#include "platform/core/ini_file.h"

namespace cashgate {

TBankParas::TBankParas() : AppPath(appPath()), LogDir(logPath()) {}

void TBankParas::LoadFromIni() {
  const platform::IniFile ini(AppPath / FileName);
  Host = ini.readString(Section, "Host", "127.0.0.1");
  Port = ini.readInteger(Section, "Port", DefaultPort);
  TimeOut = ini.readInteger(Section, "TimeOut", 5000);
  NetBank = ini.readBool(Section, "NetBank", false);
  ConnectStyle = ini.readBool(Section, "ConnectStyle", false);
  for (std::size_t i = 0; i < OperationNames.size(); ++i) {
    // The keys run from Item0 to Item15; a missing one empties its name.
    OperationNames[i] = ini.readString("OptionKind", "Item" + std::to_string(i), "");
  }
  LoadFieldList("DataFieldsList", DateFields);
  LoadFieldList("TimeFieldsList", TimeFields);
  LoadFieldList("MoneyFieldsList", MoneyFields);
}

void TBankParas::LoadFieldList(const char* section, platform::StringList& list) const {
  const std::filesystem::path file = AppPath / FileName;
  // Returning before the clear keeps the old entries, whereas an existing file replaces them even
  // if it yields no values.
  if (!std::filesystem::exists(file)) return;
  list.clear();
  for (std::string& value : platform::IniFile(file).readSectionValues(section)) list.add(std::move(value));
}

}  // namespace cashgate
