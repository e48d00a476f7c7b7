/*
 * Reads each setting by nesting two lookups, so the default file's answer becomes the default for
 * the user file's. The derived classes do these reads in their constructors and keep the results
 * in members. A later write goes to userFile_ and leaves those members as they were.
 */
#include "plugins/financing/core/tactic.h"

#include "platform/rpc/http_channel.h"

namespace loanwell {

TTacticClass::TTacticClass(const std::string& defaultFile, const std::string& userFile)
    : defaultFile_(defaultFile), userFile_(userFile) {}

bool TTacticClass::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
  return userFile_.readBool(section, key, defaultFile_.readBool(section, key, defaultValue));
}

int32_t TTacticClass::ReadInteger(const std::string& section, const std::string& key, int32_t defaultValue) const {
  // With a built-in 0, 7 in the default file and no key in the user file, the inner read gives 7
  // and the outer passes it on; a 3 in the user file would win.
  return userFile_.readInteger(section, key, defaultFile_.readInteger(section, key, defaultValue));
}

std::string TTacticClass::ReadString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
  return userFile_.readString(section, key, defaultFile_.readString(section, key, defaultValue));
}

bool TTacticClass::WriteBool(const std::string& section, const std::string& key, bool value) {
  return userFile_.writeBool(section, key, value);
}

bool TTacticClass::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  return userFile_.writeString(section, key, value);
}

// The base must be built first, since the member initialisers already read through its two files.
TConfig::TConfig(const std::string& defaultFile, const std::string& userFile)
    : TTacticClass(defaultFile, userFile),
      AutoQuery(ReadBool("Config", "AutoQuery", true)),
      FirstShowFrameID(ReadInteger("Config", "FirstShowFrameID", 0)),
      ModuleID(ReadString("Config", "ModuleID", "CDModule.Main")),
      ModuleCaption(ReadString("Config", "ModuleCaption", "仓单")),
      TradeTCPManagerMask(ReadString("Config", "TradeTCPManagerMask", "Trade")),
      MarketTCPManagerMask(ReadString("Config", "MarketTCPManagerMask", "Market")),
      FTPTCPManagerMask(ReadString("Config", "FTPTCPManagerMask", "FTP")),
      OperationTCPManagerMask(ReadString("Config", "OperationTCPManagerMask", "Operation")),
      TarGetURL(ReadString("Config", "TarGetURL", std::string(platform::rpc::kDefaultTargetUrl))) {}

TLogsTactic::TLogsTactic(const std::string& defaultFile, const std::string& userFile)
    : TTacticClass(defaultFile, userFile),
      OperationLogFlag(ReadBool("LogsTactic", "OperationLogFlag", true)),
      QueryLogFlag(ReadBool("LogsTactic", "QueryLogFlag", true)) {}

TSwitches::TSwitches(const std::string& defaultFile, const std::string& userFile)
    : TTacticClass(defaultFile, userFile) {
  // The built-in default is true for i = 0 alone, so Switch1 to Switch8 stay off unless a file
  // turns them on.
  for (int i = 0; i < kSwitchCount; ++i) values_[i] = ReadBool("Switches", "Switch" + std::to_string(i), i == 0);
}

// The range tests stand before the array access, so a bad index never reaches values_.
bool TSwitches::Get(int index) const { return index >= 0 && index < kSwitchCount && values_[index]; }

}  // namespace loanwell
