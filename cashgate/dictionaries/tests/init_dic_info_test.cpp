/*
 * Runs the loading of the dictionaries against a scripted fund server and a folder of XML code
 * tables. InitDicInfo asks the server for the bank list and the card kinds, reads the province,
 * city and other code tables, asks for the rules and then reads the branch table, stopping at the
 * first step that fails. The tests spoil one input at a time, by a refusal, a replaced packet or a
 * removed or damaged file. They then check the dictionaries, the shared datasets, the message
 * boxes and the number of requests sent.
 */
#include "cashgate/dictionaries/init_dic_info.h"

#include <gtest/gtest.h>

#include "cashgate/dictionaries/tests/dictionary_test_support.h"
#include "platform/gui/testing/widget_harness.h"
#include "cashgate/dictionaries/xml_dic_loader.h"
#include "platform/core/tests/temp_folder.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/malformed_replies.h"

namespace cashgate {
namespace {

using testbed::FundAction;
using testbed::FundRequest;

// Two boxes in the order shown: the first names the step that failed, the second says that the
// system cannot run.
const std::vector<std::string> kBankListFailed{"获取 [银行信息] 时发生错误!原因:\nInitBankList初始化银行信息列表失败!",
                                               "初始化失败!系统无法运行!"};
const std::vector<std::string> kCardKindsFailed{"获取 [银行信息] 时发生错误!原因:\nInitBankList初始化证件信息列表失败!",
                                                "初始化失败!系统无法运行!"};

// Bases are constructed in the order listed, so WithGuiApplication is set up before the fixture
// and is destroyed after it.
class InitDicInfoTest : public ::testing::Test, platform::testing::WithGuiApplication, public testing::DictionaryFixture {
 public:
  // The server answers as usual except that a SQL text holding refuse is refused.
  void refuseSql(const std::string& refuse) {
    // The script runs long after this function has returned, so it holds its own copy of refuse.
    // The SQL arrives in GBK and is converted before the search.
    server.script("80003", [refuse](const FundRequest& request) {
      if (platform::fromGbk(request.value("SqlStr")).find(refuse) != std::string::npos)
        return std::vector{FundAction::send(testbed::errorPacket("80003", "80001", "no"))};
      return testbed::sqlAnswer(request, testing::kWebSignUrl);
    });
  }
  // The server answers SQL that begins so with the packet, any other as usual.
  void serveSql(const std::string& start, const std::string& packet) {
    testbed::answerSqlQueriesWith(server, testing::kWebSignUrl, {{start, packet}});
  }
  std::string tablePath(const char* file) const { return (host.path() / "XML" / file).string(); }
};

TEST_F(InitDicInfoTest, FillsTheDictionariesAndKeepsTheTables) {
  ASSERT_TRUE(InitDicInfo());
  EXPECT_TRUE(boxes().empty());
  DicStore& store = dicStore();
  EXPECT_EQ(store.Entries("BankID"),
            "001\t工商银行\r\n002\t建设银行\r\n003\t农业银行\r\n005\t招商银行\r\n");
  EXPECT_EQ(store.Entries("CardIDType"), "0\t其它\r\n1\t身份证\r\n2\t护照\r\n3\t军官证\r\n8\t组织机构代码\r\n9\t营业执照\r\n");
  EXPECT_NE(store.Entries("Nationality")->find("CHN\t中国\r\n"), std::string::npos);
  EXPECT_EQ(store.Entries("MoneyType"), "0\t人民币\r\n1\t美元\r\n2\t港币\r\n3\t欧元\r\n4\t日元\r\n")
      << "a UTF-8 table";
  // One money table fills three dictionaries, which therefore hold equal entries.
  EXPECT_EQ(store.Entries("BaseMoneyType"), store.Entries("MoneyType"));
  EXPECT_EQ(store.Entries("ExMoneyType"), store.Entries("MoneyType"));
  for (const char* dic : {"Province", "City", "PTLCODE", "LimitPtlCode", "AccBankId"}) {
    EXPECT_TRUE(store.Entries(dic).has_value()) << dic;
  }
  EXPECT_EQ(dicData().BankInfoData.recordCount(), 4);
  EXPECT_EQ(dicData().PtlNeedData->rows.size(), 18u);
  EXPECT_EQ(dicData().RelBankData->rows.size(), 6u);
  // One request each for the bank list, the card kinds and the rules; the other tables come from
  // the XML folder.
  EXPECT_EQ(sqlSent().size(), 3u);
  for (const FundRequest& request : server.requests()) EXPECT_EQ(request.value("AccDB"), "Bank");
}

TEST_F(InitDicInfoTest, TheServersCardKindsReplaceTheBuiltInListAtTheEnd) {
  ASSERT_TRUE(InitBankList());
  const std::vector<std::string> items = dicStore().Items();
  // The 36 built-in lists lose their CardIDType, and BankID and the server's CardIDType are
  // appended: 36 - 1 + 2 = 37, with the new ones at 35 and 36.
  ASSERT_EQ(items.size(), 37u);
  EXPECT_EQ(items[35], "BankID=001\t工商银行\r\n002\t建设银行\r\n003\t农业银行\r\n005\t招商银行\r\n");
  EXPECT_EQ(items[36].rfind("CardIDType=0\t其它\r\n", 0), 0u);
}

TEST_F(InitDicInfoTest, StopsAtTheFirstFailureWithItsText) {
  // The expected boxes come from a function because the text for a missing table holds the path of
  // the fixture's folder, which is known only at run time. The requests tell how far the load
  // came: 1 when the bank list fails, 2 up to the XML tables, 3 from the rules on.
  const struct {
    const char* what;
    std::function<void(InitDicInfoTest&)> arrange;
    std::function<std::vector<std::string>(InitDicInfoTest&)> boxes;
    int flags;  // of the first box
    size_t requests;
  } cases[] = {
      {"bank list refused", [](InitDicInfoTest& t) { t.refuseSql("T_BankInfo"); },
       [](InitDicInfoTest&) { return kBankListFailed; },
       platform::MB_ICONINFORMATION, 1},
      {"card kinds refused", [](InitDicInfoTest& t) { t.refuseSql("T_CARDIDTYPE"); },
       [](InitDicInfoTest&) { return kCardKindsFailed; },
       platform::MB_ICONINFORMATION, 2},
      {"province table missing",
       [](InitDicInfoTest& t) { std::filesystem::remove(t.host.path() / "XML" / "T_Province.xml"); },
       [](InitDicInfoTest& t) { return std::vector<std::string>{t.tablePath("T_Province.xml") + "文件不存在!"}; },
       platform::MB_ICONERROR, 2},
      {"city table corrupt",
       [](InitDicInfoTest& t) { platform::testing::writeBytes(t.host.path() / "XML" / "T_City.xml", "<DATAPACKET>"); },
       [](InitDicInfoTest&) {
         // A missing table makes the loader return false and gives one error box, while a damaged
         // one makes it throw and gives two information boxes. The column is 12 because the text
         // ends after the twelve characters of the opening tag.
         return std::vector<std::string>{
             "获取 [数据显示字典] 时发生错误!原因:\nXML data packet: line 1, column 12: Start-end tags mismatch",
             "初始化失败!系统无法运行!"};
       },
       platform::MB_ICONINFORMATION, 2},
      {"rules refused", [](InitDicInfoTest& t) { t.refuseSql("T_PtlNeedDic"); },
       [](InitDicInfoTest&) { return std::vector<std::string>{"初始化系统必输项数据失败!"}; },
       platform::MB_ICONINFORMATION, 3},
      // Data the reader cannot take fails as a refusal does: the step's own
      // text, never the reader's.
      {"bank list unreadable", [](InitDicInfoTest& t) { t.serveSql("select a.BankID", testbed::unreadableDataPacket()); },
       [](InitDicInfoTest&) { return kBankListFailed; },
       platform::MB_ICONINFORMATION, 1},
      {"bank list without the bank names",
       [](InitDicInfoTest& t) { t.serveSql("select a.BankID", testbed::stringDataPacket({"BankID"}, {{"001"}})); },
       [](InitDicInfoTest&) { return kBankListFailed; },
       platform::MB_ICONINFORMATION, 1},
      {"card kinds unreadable", [](InitDicInfoTest& t) { t.serveSql("select CODE,Name", testbed::unreadableDataPacket()); },
       [](InitDicInfoTest&) { return kCardKindsFailed; },
       platform::MB_ICONINFORMATION, 2},
      {"rules unreadable", [](InitDicInfoTest& t) { t.serveSql("select BANKID,PTLCODE", testbed::unreadableDataPacket()); },
       [](InitDicInfoTest&) { return std::vector<std::string>{"初始化系统必输项数据失败!"}; },
       platform::MB_ICONINFORMATION, 3},
      {"branch table missing",
       [](InitDicInfoTest& t) { std::filesystem::remove(t.host.path() / "XML" / "T_RELBANKINFO.xml"); },
       [](InitDicInfoTest& t) { return std::vector<std::string>{t.tablePath("T_RELBANKINFO.xml") + "文件不存在!"}; },
       platform::MB_ICONERROR, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InitDicInfoTest& t = *this;
    // A case may spoil the files or the server's answers, so both are restored before the next one
    // is arranged. The server keeps its list of requests, hence the count is taken as a difference
    // from before.
    testbed::copyCodeTables(host.path());
    testbed::answerSqlQueries(server, testing::kWebSignUrl);
    seam.clear();
    const size_t before = server.requests().size();
    c.arrange(t);
    EXPECT_FALSE(InitDicInfo());
    EXPECT_EQ(boxes(), c.boxes(t));
    // Calling front() on an empty list is undefined, so the test has to stop here if no box was
    // shown.
    ASSERT_FALSE(seam.requests().empty());
    EXPECT_EQ(seam.requests().front().number, c.flags);
    EXPECT_EQ(seam.requests().front().title, "系统提示");
    EXPECT_EQ(server.requests().size() - before, c.requests) << "no step after the failing one";
  }
}

TEST_F(InitDicInfoTest, AnEmptyTableLeavesTheDictionaryAsItWas) {
  dicStore().AddDic("Nationality", "XXX\t旧的");
  // The table is well formed and has its two fields but no row, so it passes the loader's field
  // check and yields an empty text, which is not stored.
  platform::testing::writeBytes(host.path() / "XML" / "T_CountryAreaCode.xml",
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET><METADATA><FIELDS>"
                                "<FIELD attrname=\"CODE\" fieldtype=\"string\"/><FIELD attrname=\"NAME\" fieldtype=\"string\"/>"
                                "</FIELDS></METADATA><ROWDATA/></DATAPACKET>");
  ASSERT_TRUE(InitDicInfo());
  EXPECT_EQ(dicStore().Entries("Nationality"), "XXX\t旧的");
}

TEST_F(InitDicInfoTest, CalledTwiceTheBankListIsWholeBothTimes) {
  ASSERT_TRUE(InitDicInfo());
  // A filter left on the shared table, as picking a bank once did.
  dicData().BankInfoData.setFilter("BankID='002'");
  dicData().BankInfoData.setFiltered(true);
  ASSERT_TRUE(InitDicInfo());
  // With the filter still in force only bank 002 would be counted, and the dictionary would shrink
  // to one line.
  EXPECT_EQ(dicData().BankInfoData.recordCount(), 4);
  EXPECT_EQ(DicEntryLines(*dicStore().Entries("BankID")).size(), 4u);
}

TEST_F(InitDicInfoTest, AMalformedPacketShowsTheStepsTextAndTheDayLogTheReadersWords) {
  server.script("80003", [](const FundRequest&) {
    return std::vector{FundAction::send(testbed::binaryPacket("80003", "not a packet", true))};
  });
  EXPECT_FALSE(InitDicInfo());
  EXPECT_EQ(boxes(), kBankListFailed);
  // The log is kept in GBK, so it is converted before the text is looked for. The reader's own
  // words stand only here, not in the boxes.
  const std::string log = platform::fromGbk(platform::testing::readBytes(library.folder / "logs" / "20260309.log"));
  EXPECT_NE(log.find("返回的数据无法读取: binary data packet: "), std::string::npos) << log;
}

TEST_F(InitDicInfoTest, ADataSetThatFailsToTakeATableGivesTheLoadFailureText) {
  std::string error;
  // A plain dataset takes the same file first, so the failure further down can come only from the
  // dataset and not from the table.
  platform::DataSet taken;
  ASSERT_TRUE(LoadXMLDataSet("T_Province.xml", taken, error));
  EXPECT_GT(taken.recordCount(), 0);
  platform::DataSet refusing;
  // A control over the dataset that cannot take the new rows.
  refusing.subscribe([](const platform::DataSetChange& change) {
    // Taking a new packet is announced as a Reset. The exception thrown here passes out of
    // setDataPacket into LoadXMLDataSet, which appends its text to the error.
    if (change.kind == platform::DataSetChange::Kind::Reset) throw platform::DataSetError("列表无法更新");
  });
  EXPECT_FALSE(LoadXMLDataSet("T_Province.xml", refusing, error));
  EXPECT_EQ(error, "加载文件" + tablePath("T_Province.xml") + "数据失败!列表无法更新");
}

}  // namespace
}  // namespace cashgate
