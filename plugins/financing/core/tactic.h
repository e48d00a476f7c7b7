#pragma once
// The plug-in's Config.ini, in two layers: the user tree's file wins over the
// default tree's, which wins over the built-in default. Writes go to the user
// tree's file only. Values are read once, when the object is made.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/ini_file.h"

namespace loanwell {

class TTacticClass {
 public:
  // The two files: the default tree's Config.ini and the user tree's.
  TTacticClass(const std::string& defaultFile, const std::string& userFile);
  virtual ~TTacticClass() = default;

  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t defaultValue) const;
  std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
  bool WriteBool(const std::string& section, const std::string& key, bool value);
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);

 private:
  platform::IniFile defaultFile_;
  platform::IniFile userFile_;
};

// Section [Config].
class TConfig : public TTacticClass {
 public:
  TConfig(const std::string& defaultFile, const std::string& userFile);

  bool AutoQuery;  // a query frame queries when it is shown
  int32_t FirstShowFrameID;
  std::string ModuleID;
  std::string ModuleCaption;
  // The host's server groups of the four connections.
  std::string TradeTCPManagerMask;
  std::string MarketTCPManagerMask;
  std::string FTPTCPManagerMask;
  std::string OperationTCPManagerMask;
  std::string TarGetURL;  // kept; the middleware address comes from the host
};

// Section [LogsTactic]; kept, acted on by nobody.
class TLogsTactic : public TTacticClass {
 public:
  TLogsTactic(const std::string& defaultFile, const std::string& userFile);

  bool OperationLogFlag;
  bool QueryLogFlag;
};

inline constexpr int kSwitchCount = 9;

// Section [Switches], keys Switch0 .. Switch8. Switch 0 asks before an apply
// and reports its success; it is on unless a file turns it off.
class TSwitches : public TTacticClass {
 public:
  TSwitches(const std::string& defaultFile, const std::string& userFile);

  // False for an index outside 0 to 8.
  bool Get(int index) const;

 private:
  std::array<bool, kSwitchCount> values_{};
};

}  // namespace loanwell
