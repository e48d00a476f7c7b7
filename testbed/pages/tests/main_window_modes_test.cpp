// The main window with the testbed's page module in each mode, rendered for
// people to look at, with the layout each mode asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTableWidget>

#include "controls/bit_btn.h"
#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/panel.h"
#include "controls/status_pane.h"
#include "platform/window/copy_data.h"
#include "runtime/contract/message_service.h"
#include "shell/main_window/embedding_protocol.h"
#include "shell/main_window/module_pages.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/title_button.h"
#include "testbed/pages/financing_page.h"
#include "testbed/pages/quote_page.h"
#include "testbed/pages/testbed_pages.h"

namespace {

using ::testing::ElementsAre;
using shell::testing::MainWindowTest;

std::vector<std::string> visibleCaptions(const shell::Tfrm_Main& window) {
  std::vector<std::string> out;
  for (shell::TTitleButton* button : window.titleButtons())
    if (!button->isHidden()) out.push_back(button->caption());
  return out;
}

class PageModuleModes : public MainWindowTest {
 protected:
  PageModuleModes() {
    std::filesystem::create_directories(folder_ / "Resource");
    for (const char* picture : {"MenuBtn_Up.bmp", "MenuBtn_Hot.bmp", "MenuBtn_Down.bmp"})
      std::filesystem::copy_file(std::string(TESTBED_RESOURCES) + picture, folder_ / "Resource" / picture);
    pages_.Init(*host_);
  }
  void snapshot(shell::Tfrm_Main& window, const std::string& mode) {
    platform::testing::writeSnapshot(platform::testing::render(window), "main_window_pages_" + mode);
  }

  testbed::TTestbedPages pages_;
};

TEST_F(PageModuleModes, NormalModeShowsBothGroupsTheMenuTheActionsAndTheQuotePage) {
  shell::Tfrm_Main& window = make();
  EXPECT_THAT(visibleCaptions(window), ElementsAre("行情", "融资", "查询", "刷新", "资讯", "帮助"));
  EXPECT_EQ(window.pages()->activePageIndex(), 0);
  ASSERT_NE(pages_.quotePage(), nullptr);
  EXPECT_TRUE(pages_.quotePage()->isVisible());
  const QImage up = window.titleButtons()[0]->renderImage();
  EXPECT_EQ(window.titleButtons()[0]->height(), shell::TTitleButton::kHeight) << "sized by its pictures";
  EXPECT_FALSE(up.isNull());
  EXPECT_EQ(window.statusBar()->tradeDatePane()->caption(), "09:30:00 交易状态:开市");
  snapshot(window, "normal");
}

TEST_F(PageModuleModes, TheMenuOpensAFinancingWindowByItsRegisteredName) {
  testbed::TPageClass money("TfrmFinancingMoney", [] {
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("融资账户查询"));
    return form;
  });
  host_->RegisterFrame("DARevaz.RZMoney", &money);
  shell::Tfrm_Main& window = make();
  window.titleButtons()[2]->click();  // 查询
  EXPECT_EQ(window.pages()->activePageIndex(), 1);
  ASSERT_NE(pages_.financingPage(), nullptr);
  ASSERT_NE(pages_.financingPage()->shownWindow(), nullptr);
  EXPECT_EQ(pages_.financingPage()->shownWindow()->windowTitle(), "融资账户查询");
  int enabled = 0;
  for (TKxBitBtn* button : pages_.financingPage()->buttons()) enabled += button->isEnabled();
  EXPECT_EQ(enabled, 1) << "only the windows somebody registered";
  snapshot(window, "financing");
}

TEST_F(PageModuleModes, SingleOrderModeSitsAtTheBottomWithoutTicker) {
  config().SingleModeFlag = true;
  config().DefaultWidth = config().DefaultHeight = config().DefaultTop = 0;
  shell::Tfrm_Main& window = make();
  EXPECT_EQ(window.geometry(), QRect(0, 400, 1200, 400));
  EXPECT_EQ(window.newsTicker(), nullptr);
  snapshot(window, "single_order");
}

TEST_F(PageModuleModes, SingleQuoteModeShowsTheActiveModuleUnderTheBigTitle) {
  config().SingleMarketFlag = true;
  config().ActiveModuleName = " 融资 ";
  shell::Tfrm_Main& window = make();
  EXPECT_EQ(window.pages()->activePageIndex(), 1);
  EXPECT_FALSE(window.statusBar()->isVisible());
  EXPECT_TRUE(window.bigTitle()->isVisible());
  snapshot(window, "single_quote");
}

TEST_F(PageModuleModes, EmbeddedTheWareCommandsOfThePartnerSelectTheWare) {
  shell::testing::TRecordingWindow parent;
  host_->SetParam("ParentHandle", std::to_string(parent.handle()));
  shell::Tfrm_Main& window = make();
  platform::sendCopyData(window.handle(), parent.handle(), shell::COPYDATA_EMBED,
                         R"(<Trader><Order action="SendPrice" stkLabel="SHAU2606" bid="563.10" ask="563.20"/></Trader>)",
                         std::chrono::seconds(1));
  QTableWidget& board = *pages_.quotePage()->board();
  ASSERT_EQ(board.selectedItems().size(), 5);
  EXPECT_EQ(board.selectedItems()[0]->text(), "AU2606");
  EXPECT_EQ(board.selectedItems()[2]->text(), "563.10");
  snapshot(window, "embedded");
}

}  // namespace
