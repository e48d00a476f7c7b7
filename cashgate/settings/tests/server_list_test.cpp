// The server list in Bank.ini as the list window loads and saves it.
#include <gtest/gtest.h>

#include <chrono>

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
  // Loading puts nothing into Col1, so it reads as "" at the front of each expected row below.
  ds.addFieldDef("Col1", platform::FieldType::Integer);
  for (const char* name : {"Col2", "Col3", "Col4"}) ds.addFieldDef(name, platform::FieldType::String, 40);
  ds.createDataSet();
  return ds;
}

// Drops the section numbers, so a comparison sees only order and content. The test that cares
// about the numbers compares ReadServerList itself.
Servers listed(const std::string& prefix) {
  Servers servers;
  for (const ListedServer& listed : ReadServerList(prefix)) servers.push_back(listed.server);
  return servers;
}

class ServerList : public ::testing::Test {
 protected:
  // Section 2 has a name of spaces only, section 3 has no Port, and [system] and [Other] are
  // neighbours that a save must leave as they are.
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
  // Four sections give three rows, as the one with the blank name is skipped. The port is text:
  // 08080 keeps its leading zero and a missing Port reads as "".
  EXPECT_EQ(testing::rows(rows), (std::vector<std::vector<std::string>>{{"", "上海主站", "10.1.1.1", "08080"},
                                                                       {"", "北京备用", "fund.example.com", ""},
                                                                       {"", "深圳", "10.4.4.4", "4"}}));
  SaveServerRows("MoneyServer", rows);
  EXPECT_EQ(listed("MoneyServer"), (Servers{{"上海主站", "10.1.1.1", "08080"}, {"北京备用", "fund.example.com", ""},
                                            {"深圳", "10.4.4.4", "4"}}));
  // The three rows are saved as sections 1 to 3. Without erasing the old section 4, a stale copy
  // of the last server would stay in the file.
  EXPECT_FALSE(ini().sectionExists("MoneyServer4"));
  EXPECT_EQ(ini().readString("system", "Host"), "10.0.0.1");
  EXPECT_EQ(ini().readString("Other", "Key"), "kept");
}

TEST_F(ServerList, DeletingEveryServerLeavesACountOfZero) {
  platform::DataSet rows = serverRows();
  LoadServerRows("MoneyServer", rows);
  while (!rows.isEmpty()) rows.deleteRecord();
  SaveServerRows("MoneyServer", rows);
  // The default of -1 tells a Count that was written as 0 from one that is missing.
  EXPECT_EQ(ini().readInteger("MoneyServer", "Count", -1), 0);
  // MoneyServer2 never became a row, yet it must go too: the save erases the sections in the file,
  // not just those that were loaded.
  for (const char* gone : {"MoneyServer1", "MoneyServer2", "MoneyServer3", "MoneyServer4"}) {
    EXPECT_FALSE(ini().sectionExists(gone)) << gone;
  }
  EXPECT_TRUE(listed("MoneyServer").empty());
}

TEST_F(ServerList, AListOfItsOwnPrefixAndAMissingFile) {
  WriteServerSections("Test", {{"甲", "127.0.0.1", "1"}});
  EXPECT_EQ(listed("Test"), (Servers{{"甲", "127.0.0.1", "1"}}));
  // Four, not three: ReadServerList keeps the server with the blank name, and only LoadServerRows
  // leaves it out.
  EXPECT_EQ(listed("MoneyServer").size(), 4u) << "another list is left alone";

  testing::BankFolder empty("");
  // From here on the list functions work in this second folder, where there is no Bank.ini to
  // read.
  std::filesystem::remove(empty.folder / "Bank.ini");
  platform::DataSet rows = serverRows();
  LoadServerRows("MoneyServer", rows);
  EXPECT_TRUE(rows.isEmpty());
  rows.append();
  // Only the name is set. The address and port stay unset and come back as "".
  rows.setText(kServerNameField, "新");
  rows.post();
  SaveServerRows("MoneyServer", rows);
  EXPECT_EQ(listed("MoneyServer"), (Servers{{"新", "", ""}})) << "saving makes the file";
}

// The sections 1 .. Count there are, from one reading of the file: a Count
// beyond them is logged and costs no more than the file does.
TEST_F(ServerList, ListsTheSectionsThereAreAndLogsACountBeyondThem) {
  // Sections 1, 3 and 7 belong to the list. The prefix matches in any case, so [moneyserver3] is
  // number 3, but what follows it must be the plain number: 02, +4 and X do not count.
  const std::string sections =
      "[MoneyServer1]\r\nServerName=甲\r\nServerIP=10.0.0.1\r\nPort=1\r\n"
      "[moneyserver3]\r\nServerName=丙\r\n"
      "[MoneyServer3]\r\nServerName=丙二\r\n"  // a second [MoneyServer3]: the first counts
      "[MoneyServer02]\r\nServerName=零二\r\n[MoneyServer+4]\r\nServerName=加四\r\n[MoneyServerX]\r\n"
      "[MoneyServer7]\r\nServerName=七\r\n";
  // A Count is logged when fewer sections exist than it promises: 3 finds only 1 and 3, while 1
  // finds all it asks for. A negative or non-numeric Count gives an empty list without a log
  // entry.
  const struct {
    const char* count;
    std::vector<ListedServer> listed;
    bool logged;
  } cases[] = {
      {"2000000000", {{1, {"甲", "10.0.0.1", "1"}}, {3, {"丙", "", ""}}, {7, {"七", "", ""}}}, true},
      {"20000", {{1, {"甲", "10.0.0.1", "1"}}, {3, {"丙", "", ""}}, {7, {"七", "", ""}}}, true},
      {"3", {{1, {"甲", "10.0.0.1", "1"}}, {3, {"丙", "", ""}}}, true},  // no [MoneyServer2]
      {"1", {{1, {"甲", "10.0.0.1", "1"}}}, false},
      {"-5", {}, false},
      {"many", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // A message left by the case before would otherwise be found again.
    std::filesystem::remove_all(bank.folder / "logs");
    bank.writeIni(std::string("[MoneyServer]\r\nCount=") + c.count + "\r\n" + sections);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadServerList("MoneyServer"), c.listed);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(took.count(), 1000) << "a damaged Count must cost no pass per number";
    // The log is written in GBK, so it is decoded before the search.
    const std::string log = platform::fromGbk(platform::testing::readBytes(bank.folder / "logs" / "20260309.log"));
    EXPECT_EQ(log.find(std::string("[MoneyServer] Count=") + c.count + " 有误") != std::string::npos, c.logged) << log;
  }
  // Saving over a damaged Count erases the sections there are, and no more.
  bank.writeIni("[MoneyServer]\r\nCount=2000000000\r\n" + sections);
  WriteServerSections("MoneyServer", {{"新", "10.9.9.9", "9"}});
  EXPECT_EQ(ReadServerList("MoneyServer"), (std::vector<ListedServer>{{1, {"新", "10.9.9.9", "9"}}}));
  EXPECT_FALSE(ini().sectionExists("MoneyServer7"));
  EXPECT_TRUE(ini().sectionExists("MoneyServer02")) << "not a section of the list";
}

TEST_F(ServerList, ALayoutWithTooFewFieldsLoadsNothing) {
  platform::DataSet narrow;
  for (const char* name : {"Col1", "Col2", "Col3"}) narrow.addFieldDef(name, platform::FieldType::String, 40);
  narrow.createDataSet();
  EXPECT_THROW(LoadServerRows("MoneyServer", narrow), platform::DataSetError);
  EXPECT_TRUE(narrow.isEmpty());
  // The load must fail before it begins a record. Otherwise the dataset would be left in the
  // middle of an append, with a half-filled row.
  EXPECT_EQ(narrow.state(), platform::DataSet::State::Browse);
}

}  // namespace
}  // namespace cashgate
