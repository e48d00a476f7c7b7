#pragma once
// Settings of one request object, read from Bank.ini when it is made.
#include <array>
#include <filesystem>
#include <string>

#include "platform/core/string_list.h"

namespace cashgate {

class TBankParas {
 public:
  TBankParas();

  // Reads [system], [OptionKind] and the three field lists from Bank.ini.
  void LoadFromIni();
  // Fills one list with the values of a section; untouched when the file is missing.
  void LoadFieldList(const char* section, platform::StringList& list) const;

  static constexpr int DefaultPort = 12345;
  static constexpr const char* FileName = "Bank.ini";
  static constexpr const char* Section = "system";

  int Port = DefaultPort;
  std::string Host = "127.0.0.1";
  int TimeOut = 5000;  // milliseconds
  std::string Password;
  std::string TraderID;
  std::filesystem::path AppPath;
  std::filesystem::path LogDir;
  bool NetBank = false;
  bool ConnectStyle = false;
  std::array<std::string, 16> OperationNames;
  platform::StringList DateFields, TimeFields, MoneyFields;
};

}  // namespace cashgate
