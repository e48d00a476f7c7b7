/*
 * Reads single values, label captions and whole sections from ini files in the application folder.
 * No state is kept here: the path is built for each call, so a folder given to setAppPath counts
 * from the next read.
 */
#include "cashgate/core/bank_ini.h"

#include "cashgate/core/app_path.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

platform::IniFile bankIni() { return platform::IniFile(appPath() / kBankIni); }

}  // namespace

bool ReadIniBool(std::string_view section, std::string_view ident, bool defaultValue) {
  return bankIni().readBool(section, ident, defaultValue);
}

std::string ReadIniString(std::string_view section, std::string_view ident, std::string_view defaultValue) {
  return bankIni().readString(section, ident, defaultValue);
}

int ReadIniInteger(std::string_view section, std::string_view ident, int defaultValue) {
  return bankIni().readInteger(section, ident, defaultValue);
}

std::string ReadLabelCaption(std::string_view name, std::string_view defaultValue) {
  return ReadIniString("LabelCaption", name, defaultValue);
}

std::vector<std::string> ReadSectionValues(std::string_view section, std::string_view fileName) {
  // An absolute fileName replaces the application folder, as the path operator / does.
  return platform::IniFile(appPath() / fileName).readSectionValues(section);
}

}  // namespace cashgate
