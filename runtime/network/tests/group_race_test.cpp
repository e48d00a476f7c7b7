/*
 * Checks how a group's host records become race entries: linkTarget chooses the address and port
 * to dial, and raceHostsOf filters the hosts by line and by the presence of an IP. Both are tested
 * with tables of plain inputs, without threads or sockets.
 */
#include "runtime/network/group_race.h"

#include <gtest/gtest.h>

#include "runtime/network/network_xml.h"

namespace rt {
namespace {

TEST(LinkTargetTest, UrlHostAndPortWinOverIpAndPort) {
  struct Case {
    const char* url;
    const char* address;
    int port;
  } cases[] = {
      {"", "10.0.0.1", 7000},
      {"   ", "10.0.0.1", 7000},
      {"http://127.0.0.3:9000/quote", "127.0.0.3", 9000},
      // A URL without a port stands for 8095, whatever the host's Port says.
      {"http://127.0.0.3/quote", "127.0.0.3", 8095},
      {"http://127.0.0.3:abc/", "127.0.0.3", 8095},
      {"no-slash", "", 8095},
  };
  for (const Case& c : cases) {
    std::string address;
    int port = 0;
    linkTarget(c.url, "10.0.0.1", 7000, address, port);
    EXPECT_EQ(address, c.address) << c.url;
    EXPECT_EQ(port, c.port) << c.url;
  }
}

// A URL's port is read as the host record reads it: a sign, leading blanks and
// "$" hexadecimal are numbers; anything else, or a number past 32 bits, is 8095.
TEST(LinkTargetTest, LinkPortIsThePortTheHostRecordReadsFromTheUrl) {
  const struct {
    const char* url;
    int port;
  } cases[] = {
      {"http://127.0.0.3:9000/quote", 9000}, {"http://127.0.0.3:+81/", 81},         {"http://127.0.0.3: 81/", 81},
      {"http://127.0.0.3:$51/", 81},         {"http://127.0.0.3:abc/", 8095},      {"http://127.0.0.3:99999999999/", 8095},
  };
  // "$51" is hexadecimal, 5 * 16 + 1 = 81, while 99999999999 exceeds 4294967295 and so gives 8095.
  for (const auto& c : cases) {
    std::string address;
    int port = 0;
    linkTarget(c.url, "10.0.0.1", 7000, address, port);
    EXPECT_EQ(port, c.port) << c.url;
    // The same text goes through the host record's own reader, so the two ways of reading a port
    // cannot drift apart unnoticed.
    EXPECT_EQ(GetPortFromURL(c.url), c.port) << c.url;
  }
}

TEST(RaceHostsTest, LineFilterAndMissingIpKeepHostIndexes) {
  TServerItem item;
  auto add = [&](const char* way, const char* ip) {
    THostItem host;
    host.WAY = way;
    host.IP = ip;
    host.Port = 7000;
    host.ConnectTimeOut = 4000;
    item.Hosts.push_back(host);
  };
  add("Telecom", "127.0.0.1");
  // Differs from "Telecom" in case and blanks and has no IP, so it shows up as index 1 only in the
  // row that does not require an IP.
  add(" telecom ", "");
  add("Unicom", "127.0.0.2");
  add("TELECOM", "127.0.0.3");
  struct Case {
    const char* way;
    bool requireIp;
    std::vector<int> indexes;
  } cases[] = {
      {"", true, {0, 2, 3}},
      {" Telecom", true, {0, 3}},
      {"Telecom", false, {0, 1, 3}},
      {"Mobile", true, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> indexes;
    for (const RaceHost& host : raceHostsOf(item, c.way, c.requireIp)) {
      // The index is the position in item.Hosts, not in the filtered list: for " Telecom" the
      // second entry is 3, not 1.
      indexes.push_back(host.hostIndex);
      EXPECT_EQ(host.connectTimeOutMs, 4000u);
    }
    EXPECT_EQ(indexes, c.indexes) << c.way;
  }
}

}  // namespace
}  // namespace rt
