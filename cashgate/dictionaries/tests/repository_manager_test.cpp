/*
 * Checks the lookup items built on demand from a definitions table on the fund server.
 * GetRepositoryItem reads the definitions on first use, looks up the code, runs the SQL of its
 * definition for the rows and builds the columns. Later requests for the code return the same item
 * and at most change its filter. All records belong to one shared manager, which also remembers
 * failures until FreeRepositoryManager drops it. The scripted server supplies the definitions and
 * lists, and in some tests refusals or unreadable packets.
 */
#include "cashgate/dictionaries/repository_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "cashgate/dictionaries/tests/dictionary_test_support.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/malformed_replies.h"

namespace cashgate {
namespace {

using testbed::FundAction;
using testbed::FundRequest;
using testbed::PacketColumn;
using Kind = PacketColumn::Kind;

// This has to match the manager's query to the character, spacing included, because it selects the
// scripted answer and is compared with the SQL received.
constexpr const char* kDefinitionsSql = "Select * from sysRepositoryManager WHERE PROID ='BK'";

// A definitions table of the server's columns, the rows given.
std::string definitions(const std::vector<std::vector<testbed::PacketValue>>& rows) {
  // Each row gives its 14 values in this order, integers as text too; std::nullopt stands for a
  // null.
  const std::vector<PacketColumn> columns{
      {"CodeID"},         {"PROID"},          {"DBID"},           {"sqlString"},
      {"Sizeable", Kind::Integer}, {"Width", Kind::Integer}, {"ShowHeader", Kind::Integer}, {"KeyFieldNames"},
      {"ListFieldNames"}, {"ListFieldIndex", Kind::Integer}, {"DisplayFieldIndex", Kind::Integer},
      {"ListFieldCN"},    {"ListFieldWidth"}, {"RType", Kind::Integer}};
  return testbed::dataPacket(columns, rows);
}

class RepositoryManagerTest : public ::testing::Test, public testing::DictionaryFixture {
 protected:
  // The manager outlives a test, so it is freed here, before the destructor of DictionaryFixture
  // takes down the server and the dialog seam.
  ~RepositoryManagerTest() override { FreeRepositoryManager(); }

  // The server answers the definitions with these rows, the lists' SQL with
  // their packets, and any other SQL as usual.
  void serveDefinitions(std::vector<std::vector<testbed::PacketValue>> rows,
                        std::map<std::string, std::string> lists = {}) {
    lists[kDefinitionsSql] = definitions(rows);
    testbed::answerSqlQueriesWith(server, testing::kWebSignUrl, std::move(lists));
  }
};

TEST_F(RepositoryManagerTest, OneRecordPerCodeIgnoringCase) {
  TLookupComboProperties* item = GetRepositoryItem("relbankid", "");
  ASSERT_NE(item, nullptr);
  // The same pointer shows that the other spelling found the first record instead of building a
  // second one.
  EXPECT_EQ(GetRepositoryItem("RelBankID", ""), item);
  EXPECT_EQ(RepositoryManager().Records().size(), 1u);
  EXPECT_EQ(RepositoryManager().Records()[0]->CodeID, "RELBANKID");
  EXPECT_EQ(sqlSent(), (std::vector<std::string>{kDefinitionsSql, "select bankid,relbankid,relbankname from T_RELBANKINFO"}));
  EXPECT_EQ(item->KeyFieldNames, "relbankid");
  EXPECT_TRUE(item->DropDownSizeable);
  EXPECT_EQ(item->DropDownWidth, 380);
  EXPECT_TRUE(item->ShowHeader);
  EXPECT_TRUE(item->PostPopupValueOnTab);
  EXPECT_EQ(item->DropDownListStyle, TLookupListStyle::lsEditList);
  EXPECT_TRUE(item->NullViewListValue);
  ASSERT_EQ(item->ListColumns.size(), 2u);
  EXPECT_EQ(item->ListColumns[1].caption, "开户行名称");
  EXPECT_EQ(item->ListColumns[1].width, 260);
  EXPECT_EQ(item->ListSource->recordCount(), 6);
}

TEST_F(RepositoryManagerTest, RefiltersOnlyOnAChangeAndAnEmptyFilterShowsEveryRow) {
  TLookupComboProperties* item = GetRepositoryItem("RelBankID", " bankid='001'");
  platform::DataSet& list = *item->ListSource;
  int resets = 0;
  // Adds 1 for a Reset and 0 for another change. The subscription starts after the first filter is
  // set, so only later refilterings count.
  list.subscribe([&](const platform::DataSetChange& change) { resets += change.kind == platform::DataSetChange::Kind::Reset; });
  EXPECT_EQ(list.recordCount(), 3);
  // Moved off the first row, so that the check of recNo also shows that the repeated request left
  // the position alone.
  list.setRecNo(2);
  GetRepositoryItem("RelBankID", " bankid='001'");
  EXPECT_EQ(resets, 0) << "the same filter leaves the list alone";
  EXPECT_EQ(list.recNo(), 2);
  GetRepositoryItem("RelBankID", " bankid='002'");
  EXPECT_EQ(list.recordCount(), 2);
  GetRepositoryItem("RelBankID", "");
  EXPECT_FALSE(list.filtered());
  EXPECT_EQ(list.recordCount(), 6);
}

TEST_F(RepositoryManagerTest, TheDatabaseIsTheDefinitionsOrBank) {
  // A has a DBID of blanks only, which counts as none and gives Bank, while B names Fund.
  serveDefinitions({{"A", "BK", "  ", "select bankid,relbankid,relbankname from T_RELBANKINFO", "0", "0", "0", "bankid",
                     "bankid", "0", "0", "", "", "0"},
                    {"B", "BK", "Fund", "select x from y", "0", "0", "0", "x", "x", "0", "0", "", "", "0"}});
  ASSERT_NE(GetRepositoryItem("A", ""), nullptr);
  EXPECT_EQ(server.requests().back().value("AccDB"), "Bank");
  EXPECT_EQ(RepositoryManager().Records()[0]->DBID, "Bank");
  // The SQL of B yields no rows to read, so its dataset stays inactive. The filter passed along
  // does no harm there: the item is still returned, and one box is shown.
  TLookupComboProperties* b = GetRepositoryItem("B", "x='1'");
  ASSERT_NE(b, nullptr) << "a list that cannot be read still gives an item";
  EXPECT_EQ(server.requests().back().value("AccDB"), "Fund");
  EXPECT_FALSE(b->ListSource->active());
  EXPECT_EQ(boxes(), std::vector<std::string>{"GetTempData取数据失败!"});
}

TEST_F(RepositoryManagerTest, CaptionsAndWidthsComeFromTheSemicolonLists) {
  // Captions and widths are matched to the fields by position. In the first case "90;" gives the
  // first column 90 and the second none; in the third ";;40" gives a width to the third column
  // only. A missing caption becomes an empty text, but a missing width stays without a value,
  // which is not the same as zero.
  const struct {
    const char* names;
    const char* captions;
    const char* widths;
    std::vector<std::pair<std::string, std::optional<int>>> columns;
  } cases[] = {
      {"relbankid;relbankname", "行号;行名", "90;", {{"行号", 90}, {"行名", std::nullopt}}},
      {"relbankid;relbankname", "行号", "90;120", {{"行号", 90}, {"", 120}}},
      {"relbankid;relbankname;bankid", "a;;c", ";;40", {{"a", std::nullopt}, {"", std::nullopt}, {"c", 40}}},
      {"relbankid", "", "", {{"", std::nullopt}}},
  };
  int n = 0;
  std::vector<std::vector<testbed::PacketValue>> rows;
  for (const auto& c : cases) {
    rows.push_back({"C" + std::to_string(n++), "BK", std::nullopt, "select bankid,relbankid,relbankname from T_RELBANKINFO",
                    "0", "0", "1", "relbankid", c.names, "0", "0", c.captions, c.widths, "0"});
  }
  serveDefinitions(rows);
  // Counting starts again so that the codes C0 to C3 meet the cases in the order in which their
  // rows were made.
  n = 0;
  for (const auto& c : cases) {
    TLookupComboProperties* item = GetRepositoryItem("C" + std::to_string(n++), "");
    ASSERT_NE(item, nullptr) << c.names;
    std::vector<std::pair<std::string, std::optional<int>>> columns;
    for (const auto& column : item->ListColumns) columns.emplace_back(column.caption, column.width);
    EXPECT_EQ(columns, c.columns) << c.captions << " / " << c.widths;
  }
  // Positions count from 0. One past the last part gives the same empty text as a part that is
  // empty.
  EXPECT_EQ(SemicolonItem("a;b", 2), "");
  EXPECT_EQ(SemicolonItem(";b", 0), "");
}

TEST_F(RepositoryManagerTest, AMissingDefinitionAnswersNothingAndIsAskedAgain) {
  EXPECT_EQ(GetRepositoryItem("Nothing", ""), nullptr);
  EXPECT_EQ(GetRepositoryItem("nothing", ""), nullptr);
  // A code without a definition still gets a record, which both spellings share and which stays
  // unbuilt.
  ASSERT_EQ(RepositoryManager().Records().size(), 1u);
  EXPECT_FALSE(RepositoryManager().Records()[0]->Built);
  EXPECT_EQ(GetRepositoryItem("", ""), nullptr);
  EXPECT_EQ(sqlSent().size(), 1u) << "the definitions are read once";
}

TEST_F(RepositoryManagerTest, AFailingBuildLeavesNothingAndTheNextStartsClean) {
  // The second width, "wide", is no number and makes the build fail, although the SQL and the
  // first width are good.
  serveDefinitions({{"Bad", "BK", std::nullopt, "select bankid,relbankid,relbankname from T_RELBANKINFO", "0", "0", "0",
                     "relbankid", "relbankid;relbankname", "0", "0", "", "90;wide", "0"}});
  // The second attempt meets the record left by the first. It has to use that record again, with
  // neither item nor list left in it, and must not add another.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(GetRepositoryItem("Bad", ""), nullptr);
    const TRIData& record = *RepositoryManager().Records().at(0);
    EXPECT_FALSE(record.Built);
    EXPECT_EQ(record.Item, nullptr);
    EXPECT_EQ(record.List, nullptr);
  }
  EXPECT_EQ(RepositoryManager().Records().size(), 1u);
  EXPECT_TRUE(boxes().empty()) << "a failed build says nothing";
}

TEST_F(RepositoryManagerTest, FailedDefinitionsShowOneBoxAndEveryRequestAnswersNothing) {
  server.script("80003", [](const FundRequest&) {
    return std::vector{FundAction::send(testbed::errorPacket("80003", "80001", "no"))};
  });
  EXPECT_EQ(GetRepositoryItem("RelBankID", ""), nullptr);
  // The refusal is remembered, so this request shows no second box.
  EXPECT_EQ(GetRepositoryItem("RelBankID", ""), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{"取sysRepositoryManager数据失败!"});
  FreeRepositoryManager();
  testbed::answerSqlQueries(server, testing::kWebSignUrl);
  EXPECT_NE(GetRepositoryItem("RelBankID", ""), nullptr) << "a new manager reads the definitions again";
}

// Data the reader cannot take fails as a refusal does, with the manager's
// own text shown once: the definitions are not asked for again, and a list
// that could not be read is built empty, not fetched anew.
TEST_F(RepositoryManagerTest, UnreadableRepliesShowTheirTextOnce) {
  testbed::answerSqlQueriesWith(server, testing::kWebSignUrl, {{kDefinitionsSql, testbed::unreadableDataPacket()}});
  for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(GetRepositoryItem("RelBankID", " bankid='001'"), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{"取sysRepositoryManager数据失败!"});
  EXPECT_EQ(sqlSent().size(), 1u);

  // Dropping the manager forgets the failed definitions, and clearing the seam lets the boxes
  // below be counted from none.
  FreeRepositoryManager();
  seam.clear();
  testbed::answerSqlQueriesWith(server, testing::kWebSignUrl,
                                {{"select bankid,relbankid", testbed::unreadableDataPacket()}});
  TLookupComboProperties* item = GetRepositoryItem("RelBankID", " bankid='001'");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->ListSource->active());
  EXPECT_EQ(GetRepositoryItem("RelBankID", ""), item);
  EXPECT_EQ(boxes(), std::vector<std::string>{"GetTempData取数据失败!"});
  // The server's list of requests was not cleared: one query came from the first half, and the
  // definitions and the list make three.
  EXPECT_EQ(sqlSent().size(), 3u) << "the definitions and one list";
}

TEST_F(RepositoryManagerTest, PicturesShowInTheFirstBlobColumnOfAPictureList) {
  // The packet has logo before thumb, while the definition names thumb before logo. The order of
  // the definition decides, so the picture column is thumb at index 2, even though its only value
  // is null.
  const std::string logos = testbed::dataPacket({{"id"}, {"name"}, {"logo", Kind::Blob}, {"thumb", Kind::Blob}},
                                                {{"001", "工商银行", std::string("\xFF\xD8", 2), std::nullopt}});
  serveDefinitions({{"Logo", "BK", std::nullopt, "select logos", "0", "0", "1", "id", "id;name;thumb;logo", "0", "0",
                     "编号;名称;小图;标志", "", "2"},
                    {"Plain", "BK", std::nullopt, "select logos", "0", "0", "1", "id", "id;logo", "0", "0", "", "", "0"}},
                   {{"select logos", logos}});
  // The two definitions use the same SQL and differ in RType, their last value: with 2 a blob
  // column shows pictures, with 0 the blob field logo is an ordinary column.
  std::vector<bool> pictures;
  for (const auto& column : GetRepositoryItem("Logo", "")->ListColumns) pictures.push_back(column.image);
  EXPECT_EQ(pictures, (std::vector<bool>{false, false, true, false}));
  EXPECT_FALSE(GetRepositoryItem("Plain", "")->ListColumns[1].image) << "only a picture list shows pictures";
}

}  // namespace
}  // namespace cashgate
