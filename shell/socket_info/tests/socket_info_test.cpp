// The connection-status window: byte counts as it shows them, one row per
// configured group of the known kinds, and the window itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "platform/core/tests/temp_folder.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/network_service.h"
#include "shell/socket_info/format_size.h"
#include "shell/socket_info/socket_info_form.h"
#include "shell/socket_info/socket_rows.h"

namespace shell {
namespace {

using ::testing::ElementsAre;

TEST(FormatSize, WholeBytesUpTo1024ThenRoundedUnits) {
  struct Case {
    uint64_t bytes;
    const char* text;
  };
  // 1025 / 1024 is just over 1 and shows as 1 KB; 1'048'577 is still above 1024 after one
  // division, so it goes on to MB. The last case shows that TB is the end: 3 << 50 is divided four
  // times and stays at 3072.
  const Case cases[] = {
      {0, "0 Byte"},          {1024, "1024 Byte"},     {1025, "1 KB"},
      {1600, "2 KB"},         {2560, "3 KB"},          {1'048'577, "1 MB"},  // a half rounds away from zero
      {3'221'225'472, "3 GB"}, {uint64_t{5} << 40, "5 TB"}, {uint64_t{3} << 50, "3072 TB"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSize(c.bytes), c.text) << c.bytes;
}

class SocketInfoTest : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  SocketInfoTest() {
    // Operation before Trade in the file, Market missing: the rows keep their own order.
    platform::testing::writeBytes(
        folder_ / "Network.xml",
        "<Network><G Kind=\"Operation\" Name=\"业务中间件\"><Host URL=\"http://mw.example:8095/BIN\"/></G>"
        "<G Kind=\"Other\" Name=\"其他\"><Host IP=\"10.0.0.9\"/></G>"
        "<G Kind=\"Trade\" Name=\"交易服务器\"><Host IP=\" \" URL=\"http://t.example/\"/><Host IP=\"10.0.0.1\" Port=\"9\"/></G>"
        "</Network>");
    rt::NetworkServiceEnvironment environment;
    environment.tcp.proxyIni = folder_ / "Proxy.ini";
    network_ = std::make_unique<rt::TNetworkService>(pool_, environment);
    network_->LoadFromFile(folder_ / "Network.xml");
  }
  // The service goes while the pool, the fake timers and the main loop it was made among are still
  // there.
  ~SocketInfoTest() override { network_.reset(); }

  platform::testing::TempFolder folder_;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  // Time moves only through advance, so the window's refresh runs when the test says so.
  platform::testing::FakeTimers timers_;
  rt::TPacketPool pool_;
  std::unique_ptr<rt::TNetworkService> network_;
};

TEST_F(SocketInfoTest, OneRowPerConfiguredKnownGroupInItsOrderWithoutConnecting) {
  std::vector<TSocketRow> rows = SocketRows(*network_);
  // Three groups are in the file: Other is not a known kind and Market has no entry, which leaves
  // Trade and Operation.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells[1], "交易服务器");
  EXPECT_EQ(rows[1].cells[1], "业务中间件");
  for (const TSocketRow& row : rows) {
    EXPECT_FALSE(row.connected);
    EXPECT_EQ(row.cells[4], "") << "no active host";
    EXPECT_EQ(row.cells[6], "0/0 Byte");
  }

  // The reference is to the item SocketRows reads, so setting its fields stands for what a
  // connection would count, with no network needed.
  rt::TServerItem& trade = *network_->GetTCPService("Trade")->GetServerItem();
  trade.ActiveCount = 2;
  trade.SendCount = 7;
  // As unsigned this is 2'147'484'296, just over 2 * 1024 * 1024 * 1024, so three divisions give 2
  // GB.
  trade.SendBytes = -2'147'483'000;  // a counter past 2 GB
  trade.ActiveHost = 1;
  rt::TServerItem& operation = *network_->GetTCPService("Operation")->GetServerItem();
  operation.ActiveHost = 0;
  rows = SocketRows(*network_);
  EXPECT_EQ(rows[0].cells[2], "2");
  EXPECT_EQ(rows[0].cells[4], "10.0.0.1");
  EXPECT_EQ(rows[0].cells[6], "7/2 GB");
  EXPECT_EQ(rows[1].cells[4], "http://mw.example:8095/BIN") << "a host without an IP shows its URL";
  // Trade's first host has a single blank as its IP, so the URL is shown instead.
  trade.ActiveHost = 0;
  EXPECT_EQ(SocketRows(*network_)[0].cells[4], "http://t.example/");
}

TEST_F(SocketInfoTest, TheWindowRebuildsItsRowsEverySecond) {
  auto window = Tfrm_ModuleFormBase::Create<TfrmSocketInfo>(*network_);
  window->show();
  QTableWidget& list = *window->list();
  // No timer has fired yet: these rows come from the constructor's own refresh.
  ASSERT_EQ(list.rowCount(), 2);
  ASSERT_EQ(list.columnCount(), 11);
  EXPECT_EQ(list.horizontalHeaderItem(10)->text(), "LastError");
  // The Name caption plus its margin fits into the configured 100, so that width stands.
  EXPECT_EQ(list.columnWidth(1), 100);
  const QFontMetrics metrics(list.horizontalHeader()->font());
  for (int column = 0; column < list.columnCount(); ++column)
    EXPECT_GT(list.columnWidth(column), metrics.horizontalAdvance(list.horizontalHeaderItem(column)->text()))
        << "caption " << column << " is not cut";
  EXPECT_EQ(window->windowTitle(), "连接状态");
  EXPECT_FALSE(list.item(0, 0)->icon().isNull()) << "the state picture";

  network_->GetTCPService("Trade")->GetServerItem()->RecvCount = 3;
  // RecvCount was changed after the first fill, so the cell can show 3 only after a tick;
  // RecvBytes is still 0.
  timers_.advance(1000);
  EXPECT_EQ(list.item(0, 7)->text(), "3/0 Byte");
  platform::testing::writeSnapshot(platform::testing::render(*window), "socket_info");
}

}  // namespace
}  // namespace shell
