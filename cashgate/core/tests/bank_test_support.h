#pragma once
// What the request tests share: a library folder with a Bank.ini, a fixed
// clock, an owner window that records what it is sent, and a fund server.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_owner.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/scramble.h"
#include "platform/core/clock.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/data/data_set.h"

namespace cashgate::testing {

using platform::testing::TempFolder;

// Bank.ini texts the messages are built from.
inline std::string bankIniText(const std::string& system = "", const std::string& extra = "") {
  return "[system]\r\nTimeOut=2000\r\n" + system +
         "[Values]\r\nhn0001=连接失败:\r\nhn0002=已连接%s:%d\r\nhn0003=断开%s:%d\r\nhn0004=无法读取\r\n"
         "hn0005=时间:\r\nhn0006=交易商:\r\nhn0007=信息:\r\nhn0008=成功\r\nhn0009=失败:\r\n"
         "[OptionKind]\r\nItem0=登录\r\nItem3=入金\r\nItem4=出金\r\n" +
         extra;
}

struct OwnerRecord {
  std::string text;
  int level;
  bool operator==(const OwnerRecord&) const = default;
};

class RecordingOwner : public BankOwner {
 public:
  void bankLog(const std::string& block, int level) override { blocks.push_back({block, level}); }
  void bankMessage(const std::string& text, int level) override { messages.push_back({text, level}); }
  std::vector<OwnerRecord> blocks, messages;
};

class BankFolder {
 public:
  explicit BankFolder(const std::string& iniText = bankIniText()) {
    writeIni(iniText);
    setAppPath(folder.path());
  }
  ~BankFolder() { setAppPath({}); }
  void writeIni(const std::string& text) const { platform::testing::writeBytes(folder / "Bank.ini", platform::toGbk(text)); }

  TempFolder folder;
  platform::ManualClock clock{0, {2026, 3, 9, 14, 5, 7, 0}};
  platform::ScopedClock useClock{clock};
};

// Every row of the dataset as texts, field by field.
inline std::vector<std::vector<std::string>> rows(platform::DataSet& ds) {
  std::vector<std::vector<std::string>> out;
  for (ds.first(); !ds.eof(); ds.next()) {
    out.emplace_back();
    for (int i = 0; i < static_cast<int>(ds.fieldDefs().size()); ++i) out.back().push_back(ds.text(i));
  }
  return out;
}

// Puts the shared state back as a fresh library has it, logged in to port.
inline void resetUnit(uint16_t port, int timeoutMs = 2000) {
  BankUnit& unit = bankUnit();
  unit.MoneyClient.Disconnect();
  unit.SessionKey = std::string(kInitialSessionKey);
  unit.LoginInfo = {"127.0.0.1", port, "T001", "", timeoutMs};
  unit.SocksParam = {};
  unit.MoneyClient.SetSocksParam(&unit.SocksParam);  // the client keeps its own copy
}

}  // namespace cashgate::testing
