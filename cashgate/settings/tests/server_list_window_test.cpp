// The server list window and its server window, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <chrono>
#include <iostream>

#include "cashgate/login/tests/login_test_support.h"
#include "cashgate/settings/config_set.h"
#include "cashgate/settings/server_sections.h"
#include "cashgate/settings/test_speed.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "platform/core/ini_file.h"

namespace cashgate {
namespace {

using testing::ModalScript;
using Servers = std::vector<ServerSection>;

// The values go in as given, so an empty name makes a server that the list window leaves out.
std::string server(int n, const std::string& name, const std::string& ip, const std::string& port) {
  return "[MoneyServer" + std::to_string(n) + "]\r\nServerName=" + name + "\r\nServerIP=" + ip + "\r\nPort=" + port + "\r\n";
}

// The window shows two of these three servers. Any save then writes Count=2 and moves 北京 from
// section 3 to section 2, which is how the tests tell a written file from an untouched one.
const std::string kThreeServers = "[MoneyServer]\r\nCount=3\r\n" + server(1, "上海", "10.0.0.1", "1") +
                                  server(2, "", "10.0.0.2", "2") + server(3, "北京", "fund.example.com", "3");

// Reads Bank.ini and not the window, so a step can check what has been saved while the list window
// is still open.
Servers listed() {
  Servers servers;
  for (const ListedServer& listed : ReadServerList("MoneyServer")) servers.push_back(listed.server);
  return servers;
}

// The name must be that of a button in this window, as the result of the search is used unchecked.
void click(QWidget& window, const char* button) { window.findChild<TKxButton*>(button)->click(); }
void type(QWidget& window, const char* edit, const char* text) { window.findChild<TKxCustomEdit*>(edit)->setText(text); }

// Each test writes Bank.ini, queues steps that name the window they expect, and then opens the
// list window. The steps act inside its modal loop; message boxes go to the recorder, which keeps
// their texts and gives the prepared answers.
class ServerListWindow : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // The window's grid as shown: the captions, then each row's cells.
  static std::vector<std::vector<std::string>> shown(QWidget& window) {
    // The first entry is reserved for the captions, so the first server is at index 1.
    const platform::DataGrid& grid = *window.findChild<platform::DataGrid*>("DBGrid4");
    std::vector<std::vector<std::string>> cells(1);
    for (const platform::ColumnLayout& column : grid.layout()) cells[0].push_back(column.caption);
    for (int row = 0; row < grid.rowCount(); ++row) {
      cells.emplace_back();
      // Cells are read through the same layout entries as the captions, so each value stands under
      // its own caption whatever the column order.
      for (const platform::ColumnLayout& column : grid.layout()) cells.back().push_back(grid.cellText(row, column.column));
    }
    return cells;
  }
  // Runs the list window with the script's steps; whether it answered OK.
  bool run() {
    // The script has to be started first: ShowConfigSet returns only once the window has closed,
    // too late for anything after it to press a button.
    script.start();
    const bool applied = ShowConfigSet("MoneyServer");
    // A window that never opened leaves its step undone, and would go unnoticed without this
    // check.
    EXPECT_TRUE(script.finished());
    return applied;
  }

  testing::LibraryFolder library;
  platform::RecordingDialogSeam dialogs;
  // Declared after the recorder it refers to, so it is destroyed before it.
  platform::ScopedDialogSeam useDialogs{dialogs};
  ModalScript script;
};

TEST_F(ServerListWindow, ShowsTheNamedServersThroughTheGridLayout) {
  // In the second case ColTag=4,2,1,3 puts field 4, the port, first, then the name, the mark and
  // the address. The first server therefore reads 1, 上海, an empty mark, 10.0.0.1. The captions are
  // the values of the last four keys, in the order they stand in the section.
  const struct {
    const char* what;
    std::string layout;
    std::vector<std::vector<std::string>> shown;
  } cases[] = {
      {"the default layout, written when Bank.ini has none",
       "",
       {{"选择", "服务器名称", "服务器IP", "端口"}, {"", "上海", "10.0.0.1", "1"}, {"", "北京", "fund.example.com", "3"}}},
      {"a site's layout: fields by number, whatever the column order",
       "[SetDBGrid4]\r\nColWidth=60,90,60,120\r\nColTotal=0,0,0,0\r\nColVisual=1,1,1,1\r\nColTag=4,2,1,3\r\n"
       "ColAlign=C,C,C,C\r\nColColor=clWhite,clWhite,clWhite,clWhite\r\nColStyle=0,0,0,0\r\nColDBWidth=4,20,20,40\r\n"
       "ColDataType=0,0,0,0\r\nPort=端口号\r\nName=名称\r\nNo=标记\r\nIP=地址\r\n",
       {{"端口号", "名称", "标记", "地址"}, {"1", "上海", "", "10.0.0.1"}, {"3", "北京", "", "fund.example.com"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew for each case, because pressing btnOk in the case before has already renumbered
    // the servers.
    library.writeIni(kThreeServers + c.layout);
    ModalScript steps;
    steps.then("frmConfigSet", [&](QWidget& window) {
      EXPECT_EQ(shown(window), c.shown);
      click(window, "btnOk");
    });
    steps.start();
    EXPECT_TRUE(ShowConfigSet("MoneyServer"));
    EXPECT_TRUE(steps.finished());
    EXPECT_TRUE(platform::IniFile(library.folder / "Bank.ini").sectionExists("SetDBGrid4"));
  }
  EXPECT_EQ(listed(), (Servers{{"上海", "10.0.0.1", "1"}, {"北京", "fund.example.com", "3"}})) << "applied: renumbered";
}

TEST_F(ServerListWindow, AddsServersOneAfterAnotherAndRefusesABlankName) {
  library.writeIni(kThreeServers);
  script
      .then("frmConfigSet", [](QWidget& window) { click(window, "btnAdd"); })
      .then("frmConfig", [this](QWidget& editor) {
        // isVisibleTo asks whether the box would show along with its window. It is offered when
        // adding and hidden when changing a server.
        EXPECT_TRUE(editor.findChild<QCheckBox*>("chkNext")->isVisibleTo(&editor));
        // Spaces alone count as no name.
        type(editor, "txtServerName", "  ");
        click(editor, "btnOk");
        EXPECT_EQ(testing::boxes(dialogs), std::vector<std::string>{"系统提示: 服务器名称不能为空!"});
        EXPECT_TRUE(editor.isVisible()) << "the window stays for the name";
        // The name and address lose their outer spaces before they are saved, while the port keeps
        // its leading zero, as the final list shows.
        type(editor, "txtServerName", " 广州 ");
        type(editor, "txtServerIP", " 10.0.0.9 ");
        type(editor, "txtPort", "080");
        // With the box checked, btnOk stores the server and empties the edits for another one.
        // Unchecked, as for the second server, it stores and closes.
        editor.findChild<QCheckBox*>("chkNext")->setChecked(true);
        click(editor, "btnOk");
        EXPECT_TRUE(editor.isVisible()) << "open for the next server";
        EXPECT_EQ(editor.findChild<TKxEdit*>("txtServerName")->text(), "");
        // Only the name is typed. That 成都 is saved with an empty address and port shows that those
        // edits were cleared as well.
        type(editor, "txtServerName", "成都");
        editor.findChild<QCheckBox*>("chkNext")->setChecked(false);
        click(editor, "btnOk");
      })
      .then("frmConfigSet", [](QWidget& window) {
        // Written at once, before the list window closes.
        EXPECT_EQ(listed().size(), 4u);
        click(window, "btnExit");
      });
  EXPECT_TRUE(run()) << "leaving by 返回 after a change still tells the login to read the list again";
  EXPECT_EQ(listed(), (Servers{{"上海", "10.0.0.1", "1"}, {"北京", "fund.example.com", "3"}, {"广州", "10.0.0.9", "080"},
                               {"成都", "", ""}}));
}

TEST_F(ServerListWindow, ChangesAndDeletesTheCurrentServer) {
  library.writeIni(kThreeServers);
  // One answer for each press of btnDel below, in that order.
  dialogs.answer({platform::IDNO, platform::IDYES, platform::IDYES});
  script
      .then("frmConfigSet",
            [](QWidget& window) {
              auto& grid = *window.findChild<platform::DataGrid*>("DBGrid4");
              // Row 1 is 北京, although its section is number 3: the blank-named server takes up no
              // row. The signal is emitted by hand, so the current row is set by hand too.
              grid.setCurrentRow(1);
              emit grid.cellDoubleClicked(1, 1);
            })
      .then("frmConfig",
            [](QWidget& editor) {
              EXPECT_FALSE(editor.findChild<QCheckBox*>("chkNext")->isVisibleTo(&editor));
              EXPECT_EQ(editor.findChild<TKxEdit*>("txtServerIP")->text(), "fund.example.com");
              type(editor, "txtServerName", "北京新");
              type(editor, "txtPort", "4");
              click(editor, "btnOk");
            })
      .then("frmConfigSet", [this](QWidget& window) {
        // The change is in the file as soon as the editor has closed, without btnOk in the list
        // window.
        EXPECT_EQ(listed(), (Servers{{"上海", "10.0.0.1", "1"}, {"北京新", "fund.example.com", "4"}}));
        window.findChild<platform::DataGrid*>("DBGrid4")->setCurrentRow(0);
        click(window, "btnDel");  // answered No
        EXPECT_EQ(listed().size(), 2u);
        click(window, "btnDel");  // answered Yes
        // The remaining server has moved up to section 1.
        EXPECT_EQ(listed(), (Servers{{"北京新", "fund.example.com", "4"}}));
        click(window, "btnDel");
        EXPECT_TRUE(listed().empty());
        EXPECT_EQ(platform::IniFile(library.folder / "Bank.ini").readInteger("MoneyServer", "Count", -1), 0);
        click(window, "btnModi");  // nothing left to change: no window opens
        window.close();
      });
  EXPECT_TRUE(run());
  // Three deletions, three questions: btnModi on the empty list brings up no message either.
  EXPECT_EQ(dialogs.requests().size(), 3u);
  EXPECT_EQ(testing::boxes(dialogs)[0], "系统提示: 确定要删除吗?");
}

TEST_F(ServerListWindow, TheSpeedTestOpensOnTheListAsSaved) {
  library.writeIni(kThreeServers);
  std::vector<std::string> tested;
  script
      .then("frmConfigSet", [](QWidget& window) { click(window, "btnCheck"); })
      .then("frmTestSpeed",
            [&](QWidget& speed) {
              // The cast is unchecked and relies on the step being run for the window named
              // frmTestSpeed.
              const SpeedTest& test = static_cast<TfrmTestSpeed&>(speed).Test();
              for (int row = 0; row < test.RowCount(); ++row) tested.push_back(test.GetRow(row)[SpeedTest::colName]);
              click(speed, "btnExit");
            })
      .then("frmConfigSet", [](QWidget& window) { window.close(); });
  // The window is closed without btnOk, but btnCheck has saved the list, and that alone makes the
  // answer true.
  EXPECT_TRUE(run());
  EXPECT_EQ(tested, (std::vector<std::string>{"上海", "北京"})) << "saved first, so without the blank-named server";
}

// A Count damaged by hand: both windows open at once on the sections there
// are, nothing crashes, and the day log names the count.
TEST_F(ServerListWindow, AHugeCountOpensBothWindowsOnTheSectionsThereAre) {
  for (const std::string count : {"20000", "2000000000"}) {
    SCOPED_TRACE(count);
    // Section 2 is missing, so the file holds two servers under the numbers 1 and 3.
    library.writeIni("[MoneyServer]\r\nCount=" + count + "\r\n" + server(1, "上海", "10.0.0.1", "1") +
                     server(3, "北京", "10.0.0.3", "3"));
    std::vector<std::vector<std::string>> inList;
    std::vector<std::string> inSpeedTest;
    ModalScript steps;
    steps
        .then("frmConfigSet",
              [&](QWidget& window) {
                // Taken before btnCheck, so this is the list as loaded from the damaged file and
                // not as saved.
                inList = shown(window);
                click(window, "btnCheck");
              })
        .then("frmTestSpeed",
              [&](QWidget& speed) {
                const SpeedTest& test = static_cast<TfrmTestSpeed&>(speed).Test();
                for (int row = 0; row < test.RowCount(); ++row) {
                  // The number is the section number in the file. It shows 2 for 北京 only because
                  // the list was saved, and section 3 became 2, before the speed test read it.
                  inSpeedTest.push_back(test.GetRow(row)[SpeedTest::colNumber] + " " + test.GetRow(row)[SpeedTest::colName]);
                }
                click(speed, "btnExit");
              })
        .then("frmConfigSet", [](QWidget& window) { click(window, "btnOk"); });
    const auto start = std::chrono::steady_clock::now();
    steps.start();
    EXPECT_TRUE(ShowConfigSet("MoneyServer"));
    EXPECT_TRUE(steps.finished());
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::cout << "Count=" << count << ": both windows in " << took.count() << " ms\n";
    EXPECT_LT(took.count(), 3000);
    EXPECT_EQ(inList, (std::vector<std::vector<std::string>>{
                          {"选择", "服务器名称", "服务器IP", "端口"}, {"", "上海", "10.0.0.1", "1"}, {"", "北京", "10.0.0.3", "3"}}));
    EXPECT_EQ(inSpeedTest, (std::vector<std::string>{"1 上海", "2 北京"})) << "saved, and so renumbered, before the test";
    // The entry comes from the first reading. The save then replaces the damaged Count with 2, the
    // number of servers written.
    EXPECT_NE(library.dayLog().find("[MoneyServer] Count=" + count + " 有误: 只有 2 个服务器段"), std::string::npos);
    EXPECT_EQ(listed(), (Servers{{"上海", "10.0.0.1", "1"}, {"北京", "10.0.0.3", "3"}}));
    EXPECT_EQ(platform::IniFile(library.folder / "Bank.ini").readInteger("MoneyServer", "Count", 0), 2);
  }
}

TEST_F(ServerListWindow, ClosingWithoutAnyWriteAnswersCancel) {
  library.writeIni(kThreeServers);
  script.then("frmConfigSet", [](QWidget& window) { window.close(); });
  EXPECT_FALSE(run());
  // Any save would have dropped the blank-named server and left a Count of 2.
  EXPECT_EQ(platform::IniFile(library.folder / "Bank.ini").readInteger("MoneyServer", "Count", 0), 3) << "nothing written";
}

}  // namespace
}  // namespace cashgate
