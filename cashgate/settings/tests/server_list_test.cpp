// The server list in Bank.ini as the list window loads and saves it.
#include <gtest/gtest.h>

#include "cashgate/core/tests/bank_test_support.h"
#include "cashgate/settings/server_rows.h"
#include "cashgate/settings/server_sections.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

using Servers = std::vector<ServerSection>;

// A dataset shaped as the window's grid layout makes it: a check-box field first.
platform::DataSet serverRows() {
  platform::DataSet ds;
  ds.addFieldDef("Col1", platform::FieldType::Integer);
  for (const char* name : {"Col2", "Col3", "Col4"}) ds.addFieldDef(name, platform::FieldType::String, 40);
  ds.createDataSet();
  return ds;
}

Servers listed(const std::string& prefix) {
  Servers servers;
  for (int number = 1; number <= ServerCount(prefix); ++number) servers.push_back(ReadServerSection(prefix, number));
  return servers;
}

class ServerList : public ::testing::Test {
 protected:
  testing::BankFolder bank{
      "[system]\r\nHost=10.0.0.1\r\n"
      "[MoneyServer]\r\nCount=4\r\n"
      "[MoneyServer1]\r\nServerName=上海主站\r\nServerIP=10.1.1.1\r\nPort=08080\r\n"
      "[MoneyServer2]\r\nServerName=  \r\nServerIP=10.2.2.2\r\nPort=2\r\n"
      "[MoneyServer3]\r\nServerName=北京备用\r\nServerIP=fund.example.com\r\n"
      "[MoneyServer4]\r\nServerName=深圳\r\nServerIP=10.4.4.4\r\nPort=4\r\n"
      "[Other]\r\nKey=kept\r\n"};
  platform::IniFile ini() const { return platform::IniFile(bank.folder / "Bank.ini"); }
};

TEST_F(ServerList, RoundTripDropsBlankNamesAndRenumbers) {
  platform::DataSet rows = serverRows();
  LoadServerRows("MoneyServer", rows);
  EXPECT_EQ(testing::rows(rows), (std::vector<std::vector<std::string>>{{"", "上海主站", "10.1.1.1", "08080"},
                                                                       {"", "北京备用", "fund.example.com", ""},
                                                                       {"", "深圳", "10.4.4.4", "4"}}));
  SaveServerRows("MoneyServer", rows);
  EXPECT_EQ(listed("MoneyServer"), (Servers{{"上海主站", "10.1.1.1", "08080"}, {"北京备用", "fund.example.com", ""},
                                            {"深圳", "10.4.4.4", "4"}}));
  EXPECT_FALSE(ini().sectionExists("MoneyServer4"));
  EXPECT_EQ(ini().readString("system", "Host"), "10.0.0.1");
  EXPECT_EQ(ini().readString("Other", "Key"), "kept");
}

TEST_F(ServerList, DeletingEveryServerLeavesACountOfZero) {
  platform::DataSet rows = serverRows();
  LoadServerRows("MoneyServer", rows);
  while (!rows.isEmpty()) rows.deleteRecord();
  SaveServerRows("MoneyServer", rows);
  EXPECT_EQ(ini().readInteger("MoneyServer", "Count", -1), 0);
  for (const char* gone : {"MoneyServer1", "MoneyServer2", "MoneyServer3", "MoneyServer4"}) {
    EXPECT_FALSE(ini().sectionExists(gone)) << gone;
  }
  EXPECT_TRUE(listed("MoneyServer").empty());
}

TEST_F(ServerList, AListOfItsOwnPrefixAndAMissingFile) {
  WriteServerSections("Test", {{"甲", "127.0.0.1", "1"}});
  EXPECT_EQ(listed("Test"), (Servers{{"甲", "127.0.0.1", "1"}}));
  EXPECT_EQ(listed("MoneyServer").size(), 4u) << "another list is left alone";

  testing::BankFolder empty("");
  std::filesystem::remove(empty.folder / "Bank.ini");
  platform::DataSet rows = serverRows();
  LoadServerRows("MoneyServer", rows);
  EXPECT_TRUE(rows.isEmpty());
  rows.append();
  rows.setText(kServerNameField, "新");
  rows.post();
  SaveServerRows("MoneyServer", rows);
  EXPECT_EQ(listed("MoneyServer"), (Servers{{"新", "", ""}})) << "saving makes the file";
}

TEST_F(ServerList, ALayoutWithTooFewFieldsLoadsNothing) {
  platform::DataSet narrow;
  for (const char* name : {"Col1", "Col2", "Col3"}) narrow.addFieldDef(name, platform::FieldType::String, 40);
  narrow.createDataSet();
  EXPECT_THROW(LoadServerRows("MoneyServer", narrow), platform::DataSetError);
  EXPECT_TRUE(narrow.isEmpty());
  EXPECT_EQ(narrow.state(), platform::DataSet::State::Browse);
}

}  // namespace
}  // namespace cashgate
