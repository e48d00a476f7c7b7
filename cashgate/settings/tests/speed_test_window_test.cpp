// The speed test window: its table, its buttons through a run, and how it
// draws the states.
#include "cashgate/settings/test_speed.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "cashgate/login/tests/login_test_support.h"
#include "cashgate/settings/speed_grid.h"
#include "controls/custom_button.h"
#include "platform/loop/test_main_loop.h"
#include "platform/net/tcp_listener.h"

namespace cashgate {
namespace {

// The window under test is a member of the fixture, and each test first writes Bank.ini and then
// calls LoadServers itself.
class SpeedTestWindow : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // A proxy setting left over from elsewhere would send the connects the wrong way.
  SpeedTestWindow() { bankUnit().SocksParam = {}; }
  TKxButton& button(const char* name) { return *window.findChild<TKxButton*>(name); }
  // The cell must exist, as the item is used unchecked, so tests check the row count first.
  std::string cell(int row, int column) const { return window.Grid().item(row, column)->text().toStdString(); }

  testing::LibraryFolder library;
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs{dialogs};
  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop{loop};
  // Declared last, so it is built after the dialog recorder and the main loop are in place and
  // destroyed before they are taken away.
  TfrmTestSpeed window;
};

TEST_F(SpeedTestWindow, ARunDisablesTestUntilEveryServerAnswered) {
  platform::TcpListener live;
  // The temporary listener is gone at the end of this statement, which leaves a port where nobody
  // listens.
  const uint16_t closed = platform::TcpListener().port();
  library.writeIni("[MoneyServer]\r\nCount=2\r\n[MoneyServer1]\r\nServerName=甲\r\nServerIP=127.0.0.1\r\nPort=" +
                   std::to_string(live.port()) + "\r\n[MoneyServer2]\r\nServerName=乙\r\nServerIP=127.0.0.1\r\nPort=" +
                   std::to_string(closed) + "\r\n");
  window.LoadServers("MoneyServer");
  ASSERT_EQ(window.Grid().rowCount(), 2);
  EXPECT_EQ(cell(1, 1), "乙");
  EXPECT_TRUE(button("btnStart").isEnabled());
  EXPECT_FALSE(button("btnStop").isEnabled());
  button("btnStart").click();
  // The buttons switch within the click itself, before the loop has been pumped.
  EXPECT_FALSE(button("btnStart").isEnabled());
  EXPECT_TRUE(button("btnStop").isEnabled());
  // btnStart being enabled again is the sign that the run has ended.
  ASSERT_TRUE(loop.pumpUntil([&] { return button("btnStart").isEnabled(); }));
  EXPECT_FALSE(button("btnStop").isEnabled());
  EXPECT_EQ(cell(0, SpeedTest::colState), "连接成功");
  EXPECT_EQ(cell(1, SpeedTest::colState), "连接超时");
  // The server that does not answer has used up its three attempts.
  EXPECT_EQ(cell(1, SpeedTest::colAttempts), "3");
}

TEST_F(SpeedTestWindow, AHugeCountShowsTheSectionsThereAre) {
  library.writeIni("[MoneyServer]\r\nCount=2000000000\r\n[MoneyServer1]\r\nServerName=甲\r\nServerIP=127.0.0.1\r\n"
                   "[MoneyServer3]\r\nServerName=丙\r\n");
  window.LoadServers("MoneyServer");
  ASSERT_EQ(window.Grid().rowCount(), 2);
  EXPECT_EQ(cell(0, SpeedTest::colNumber) + cell(0, SpeedTest::colName), "1甲");
  // The window only reads the list and does not save it, so 丙 keeps the number of its section, 3,
  // even though it is in the second row.
  EXPECT_EQ(cell(1, SpeedTest::colNumber) + cell(1, SpeedTest::colName), "3丙");
  EXPECT_NE(library.dayLog().find("Count=2000000000 有误"), std::string::npos);
}

TEST_F(SpeedTestWindow, APortThatIsNoNumberIsShownAndNothingRuns) {
  library.writeIni("[MoneyServer]\r\nCount=1\r\n[MoneyServer1]\r\nServerName=甲\r\nServerIP=127.0.0.1\r\nPort=80a\r\n");
  window.LoadServers("MoneyServer");
  button("btnStart").click();
  // The conversion error thrown by the start ends as a message box with the error's own text, and
  // btnStart stays usable.
  EXPECT_EQ(testing::boxes(dialogs), std::vector<std::string>{"系统提示: '80a' is not a valid integer value"});
  EXPECT_TRUE(button("btnStart").isEnabled());
  EXPECT_FALSE(window.Test().Check().Running());
}

TEST_F(SpeedTestWindow, StatesInTheirColoursOverAlternatingRows) {
  // Colours go by the exact text of a state. Other texts, such as a response time or 检测完成, get the
  // normal window text colour.
  const struct {
    const char* text;
    platform::TColor colour;
  } texts[] = {
      {"开始检测", platform::rgb(0, 128, 0)},   {"正在检测", platform::rgb(0, 64, 128)},
      {"连接超时", platform::clRed},             {"该主机未测试", platform::clRed},
      {"检测中断", platform::clRed},             {"连接成功", platform::rgb(64, 128, 128)},
      {"检测完成", platform::clWindowText},      {"12 ms", platform::clWindowText},
  };
  for (const auto& t : texts) EXPECT_EQ(SpeedGrid::TextColour(t.text), t.colour) << t.text;

  // Three rows are needed: the first is selected and hides its own background, so the two
  // alternating colours show in the second and third.
  library.writeIni("[MoneyServer]\r\nCount=3\r\n[MoneyServer1]\r\nServerName=甲\r\n[MoneyServer2]\r\nServerName=乙\r\n"
                   "[MoneyServer3]\r\nServerName=丙\r\n");
  window.LoadServers("MoneyServer");
  window.show();
  const QImage image = platform::testing::render(window);
  platform::testing::writeSnapshot(image, "speed_test_window");
  const QRect title = window.Grid().horizontalHeader()->geometry();
  const QPoint origin = window.Grid().mapTo(&window, QPoint(0, 0));
  // Column 6 is the state, still empty before a run, so a point near its right edge meets
  // background and no text. visualRect is relative to the viewport and has to be mapped to the
  // window, which is what the image shows.
  const auto pixelInRow = [&](int row) {
    const QRect cell = window.Grid().visualRect(window.Grid().model()->index(row, 6));
    const QPoint at = window.Grid().viewport()->mapTo(&window, cell.topLeft()) + QPoint(cell.width() - 6, cell.height() / 2);
    return platform::testing::pixelAt(image, at.x(), at.y());
  };
  // The header's geometry is relative to the grid, hence the added origin. The small offset lands
  // inside the title bar, near its corner and clear of the caption.
  EXPECT_EQ(platform::testing::pixelAt(image, origin.x() + title.x() + 3, origin.y() + title.y() + 2),
            platform::rgb(64, 128, 128));
  EXPECT_EQ(pixelInRow(0), platform::rgb(255, 202, 255)) << "the selected first row";
  EXPECT_EQ(pixelInRow(1), platform::rgb(245, 245, 245));
  EXPECT_EQ(pixelInRow(2), platform::rgb(255, 255, 255));
  window.hide();
}

}  // namespace
}  // namespace cashgate
