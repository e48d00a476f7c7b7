/*
 * Loads one fixture of three server groups and checks the numbers, flags and strings that come
 * out, for the groups and for the hosts inside the first one. The NetworkXml fixture reloads the
 * file before each of its tests and keeps both outputs of the load: the returned items and the
 * list of ways passed in. Numeric fields are compared through a table of member pointers, one row
 * per field and one column per record. Load failures and the port parser are tested without the
 * fixture.
 */
#include "runtime/network/network_xml.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/string_list.h"
#include "platform/core/xml_document.h"

namespace rt {
namespace {

// TEST_DATA_DIR must be set in the environment, since its value goes straight into a path.
std::filesystem::path fixture(const char* name) { return std::filesystem::path(std::getenv("TEST_DATA_DIR")) / name; }

// One field of three records, as a table row.
template <class Record>
struct Column {
  int32_t Record::*field;
  const char* name;
  int32_t values[3];
};

template <class Record>
void expectColumns(const Record& a, const Record& b, const Record& c, std::initializer_list<Column<Record>> rows) {
  // EXPECT rather than ASSERT, so one wrong field still lets the remaining rows report, each
  // labelled with its name.
  for (const auto& row : rows) {
    EXPECT_EQ(a.*row.field, row.values[0]) << row.name;
    EXPECT_EQ(b.*row.field, row.values[1]) << row.name;
    EXPECT_EQ(c.*row.field, row.values[2]) << row.name;
  }
}

class NetworkXml : public ::testing::Test {
 protected:
  platform::StringList ways;
  ServerItems items;
  void SetUp() override {
    // Seeded before the load, so the last fixture test can see this entry keep its place and
    // spelling while the load appends to the same list.
    ways.add("unicom");
    items = LoadServerItems(fixture("Network.xml"), ways);
    // The tests index items 0 to 2 unchecked; a fatal failure here keeps their bodies from
    // running.
    ASSERT_EQ(items.size(), 3u);
  }
};

TEST_F(NetworkXml, GroupsTakeDefaultsFloorsAndFlags) {
  expectColumns<TServerItem>(*items[0], *items[1], *items[2],
                             {
                                 {&TServerItem::ID, "ID", {0, 1, 2}},
                                 {&TServerItem::AutoConnectTime, "AutoConnectTime", {3000, 3000, 4000}},
                                 {&TServerItem::ConnectTimeOut, "ConnectTimeOut", {3000, 15000, 15000}},
                                 {&TServerItem::ReadTimeOut, "ReadTimeOut", {30000, 30000, 30000}},
                                 {&TServerItem::KeepOnLine, "KeepOnLine", {15000, 5000, 15000}},
                                 {&TServerItem::RecvMultiPacketTimeOut, "RecvMultiPacketTimeOut", {10000, 10000, 10000}},
                                 {&TServerItem::RandomTimeOut, "RandomTimeOut", {0, 200, 200}},
                                 {&TServerItem::RandomWaitTimeOut, "RandomWaitTimeOut", {2000, 2000, 2000}},
                                 {&TServerItem::SelectMode, "SelectMode", {1, 1, 1}},
                                 {&TServerItem::TryLoginTime, "TryLoginTime", {3, 3, 3}},
                                 {&TServerItem::HostCount, "HostCount", {3, 1, 0}},
                             });
  const TServerItem& trade = *items[0];
  EXPECT_EQ(trade.Kind, "Trade");
  EXPECT_EQ(trade.ShortName, "交易");
  EXPECT_TRUE(trade.RandomMode);   // "TRUE" with three hosts
  EXPECT_FALSE(trade.ShowTray);    // "1" is not "True"
  EXPECT_TRUE(trade.HostEncrypt);  // "true"
  EXPECT_EQ(trade.Params, "user=交易;key=1");
  EXPECT_FALSE(items[1]->RandomMode);  // a single host never races at random
  EXPECT_EQ(items[1]->ShortName, "行情服务器");
  EXPECT_EQ(items[1]->Params, "plain=1");
  EXPECT_TRUE(items[2]->ShowTray);
  // This group has a HostCount of 0 and still keeps the flag, unlike the one-host group.
  EXPECT_TRUE(items[2]->RandomMode);
  EXPECT_EQ(items[2]->Params, "");
}

TEST_F(NetworkXml, HostsTakeTheirOwnValuesOrTheGroups) {
  const auto& hosts = items[0]->Hosts;
  // The first group has ConnectTimeOut 3000 and ReadTimeOut 30000, so 15000 on the second host and
  // 4000 on the third are their own values, and the matching numbers elsewhere agree with the
  // group.
  expectColumns<THostItem>(hosts[0], hosts[1], hosts[2],
                           {
                               {&THostItem::Port, "Port (URL, own, group)", {81, 82, 83}},
                               {&THostItem::ConnectTimeOut, "ConnectTimeOut", {3000, 15000, 3000}},
                               {&THostItem::ReadTimeOut, "ReadTimeOut", {30000, 30000, 4000}},
                               {&THostItem::KeepOnLine, "KeepOnLine", {15000, 5000, 15000}},
                               {&THostItem::RecvPacketTimeOut, "RecvPacketTimeOut", {100, 10000, 10000}},
                           });
  EXPECT_TRUE(hosts[0].HostEncrypt);
  EXPECT_FALSE(hosts[2].HostEncrypt);
  // The leading space survives loading.
  EXPECT_EQ(hosts[1].URL, " http://10.0.0.2/trade");
  for (const THostItem& host : hosts) {
    EXPECT_EQ(host.Kind, "Trade");
    EXPECT_EQ(host.Name, "交易服务器");
    EXPECT_EQ(host.ShortName, "交易");
    EXPECT_EQ(host.Params, "user=交易;key=1");
    EXPECT_FALSE(host.ShowTray);
  }
}

TEST_F(NetworkXml, LinesAreAddedOnceIgnoringCase) {
  EXPECT_EQ(ways.lines(), (std::vector<std::string>{"unicom", "Telecom"}));
}

TEST(NetworkXmlFile, MissingOrBrokenFileRaises) {
  platform::StringList ways;
  EXPECT_THROW(LoadServerItems(fixture("NoSuchNetwork.xml"), ways), platform::XmlError);
  // This source file exists but is not XML, so it covers the parse failure, where the line above
  // covers a missing file.
  EXPECT_THROW(LoadServerItems(fixture("network_xml_test.cpp"), ways), platform::XmlError);
}

TEST(GetPortFromURL, PortOnlyWhenTheUrlNamesOne) {
  struct Case {
    const char* url;
    std::optional<int32_t> port;
  } cases[] = {
      {"http://h:9000/path", 9000},  {" http://h:9000 ", 9000},  {"http://h:abc/x", 8095},
      {"http://h/path", std::nullopt}, {"h:9000", std::nullopt}, {"", std::nullopt},
      {"http:/", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GetPortFromURL(c.url), c.port) << "'" << c.url << "'";
}

}  // namespace
}  // namespace rt
