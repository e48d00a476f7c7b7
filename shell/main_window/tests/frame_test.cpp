// The main window's frame in each mode, its title bar (module groups, menus,
// actions and the caption strip), its pages and their forms, maximising and
// the minimum size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMenu>

#include <QtTest/QTest>

#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/panel.h"
#include "controls/status_pane.h"
#include "platform/gui/image_box.h"
#include "platform/window/action_list.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/network_service.h"
#include "shell/main_window/module_pages.h"
#include "shell/main_window/server_lights.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/system_menu.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/title_button.h"

namespace shell::testing {
namespace {

using ::testing::ElementsAre;

// A hidden button keeps its place in the list and gets " (hidden)" after its caption, so one
// ElementsAre checks order, text and visibility together. isHidden() tells of the button's own
// state, not of a parent that is off screen.
std::vector<std::string> captions(const std::vector<TTitleButton*>& buttons) {
  std::vector<std::string> out;
  for (TTitleButton* button : buttons) out.push_back(button->caption() + (button->isHidden() ? " (hidden)" : ""));
  return out;
}

// A test hands these frames to add() before make(), because the window takes up its modules while
// it is created. Each frame has a group of its own, so adding both gives two title buttons and two
// pages, in the order they were added.
class FrameTest : public MainWindowTest {
 protected:
  TFakeFrame quotes_{"Quotes", "Quotes"};
  TFakeFrame orders_{"Orders", "Orders"};
};

TEST_F(FrameTest, NormalModeFillsTheWorkAreaAsMaximisedWithAllItsBars) {
  add(&quotes_);
  add(&orders_);
  Tfrm_Main& window = make();
  EXPECT_EQ(window.geometry(), kWorkArea);
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(window.restoreButton()->isVisible());
  EXPECT_FALSE(window.maximizeButton()->isVisible());
  EXPECT_TRUE(window.minimizeButton()->isVisible());
  EXPECT_EQ(window.titlePanel()->height(), Tfrm_Main::kTitleHeight);
  EXPECT_TRUE(window.statusBar()->isVisible());
  EXPECT_EQ(window.statusBar()->serverStatePane()->width(), TMainStatusBar::kServerStateWidth);
  EXPECT_NE(window.newsTicker(), nullptr);
  // The work area is 1200 by 800, which leaves (1200 - 1000) / 2 = 100 pixels at each side and
  // (800 - 600) / 2 = 100 above and below. The window itself is maximised, so this rectangle shows
  // only after a restore.
  EXPECT_EQ(window.normalBounds(), QRect(100, 100, 1000, 600)) << "a restore goes to 1000 by 600, centred";
  platform::testing::writeSnapshot(platform::testing::render(window), "main_window_normal");
}

TEST_F(FrameTest, SingleOrderModeWithZeroBoundsSitsAtTheBottomAtHalfTheHeight) {
  add(&quotes_);
  config().SingleModeFlag = true;
  // With no bounds configured the window spans the full width of 1200. It is 800 / 2 = 400 high
  // and starts at 800 - 400 = 400, so its lower edge meets that of the work area.
  config().DefaultWidth = config().DefaultHeight = config().DefaultTop = 0;
  config().DefaultLeft = 0;
  Tfrm_Main& window = make();
  EXPECT_EQ(window.geometry(), QRect(0, 400, 1200, 400));
  EXPECT_FALSE(window.isMaximized());
  EXPECT_TRUE(window.maximizeButton()->isVisible());
  EXPECT_FALSE(window.restoreButton()->isVisible());
  EXPECT_EQ(window.statusBar()->serverStatePane()->width(), TMainStatusBar::kSingleOrderServerStateWidth);
  EXPECT_EQ(window.newsTicker(), nullptr) << "no ticker in single-order mode";
  platform::testing::writeSnapshot(platform::testing::render(window), "main_window_single_order");

  // The second make() puts a new window in window_ and destroys the first, so the reference window
  // is dead after it and must not be used below. Bounds that are set are taken as they stand.
  config().DefaultWidth = 700;
  config().DefaultHeight = 300;
  config().DefaultTop = 50;
  config().DefaultLeft = 20;
  EXPECT_EQ(make().geometry(), QRect(20, 50, 700, 300));
}

TEST_F(FrameTest, SingleQuoteModeTakesItsBoundsAndBigTitleFromTheConfiguration) {
  add(&quotes_);
  config().SingleMarketFlag = true;
  // The file has to be written before make(), which reads the bounds while the window is created.
  // Later changes to the title reach the window only through LoadScreenTitle().
  writeConfig("[System]\r\nMaxScreenLeft=10\r\nMaxScreenTop=20\r\nMaxScreenWidth=640\r\nMaxScreenHeight=480\r\n"
              "MaxScreenTitle=行情大屏\r\nMaxScreenTitleHeight=40\r\nMaxScreenTitleBack=clNavy\r\n");
  Tfrm_Main& window = make();
  EXPECT_EQ(window.geometry(), QRect(10, 20, 640, 480));
  EXPECT_FALSE(window.isMaximized());
  EXPECT_TRUE(window.maximizeButton()->isVisible());
  EXPECT_FALSE(window.statusBar()->isVisible());
  EXPECT_EQ(window.frame()->color(), platform::clBlack);
  ASSERT_TRUE(window.bigTitle()->isVisible());
  EXPECT_EQ(window.bigTitle()->caption(), "行情大屏");
  EXPECT_EQ(window.bigTitle()->height(), 40);
  // writeConfig() replaces the whole file, so only a height of 20 and a font of size 22 are left.
  // A line of that font is higher than 20 pixels, and the label must take the line height over the
  // configured one.
  writeConfig("[System]\r\nMaxScreenTitleHeight=20\r\nMaxScreenTitleFont=隶书,22\r\n");
  window.LoadScreenTitle();
  EXPECT_EQ(window.bigTitle()->height(), window.bigTitle()->textFont().lineHeight()) << "its glyphs are never cut";
  EXPECT_GT(window.bigTitle()->height(), 20);
  writeConfig("[System]\r\nMaxScreenLeft=10\r\nMaxScreenTop=20\r\nMaxScreenWidth=640\r\nMaxScreenHeight=480\r\n"
              "MaxScreenTitle=行情大屏\r\nMaxScreenTitleHeight=40\r\nMaxScreenTitleBack=clNavy\r\n");
  window.LoadScreenTitle();
  EXPECT_EQ(window.bigTitle()->color(), platform::clNavy);
  // The file as last written names no title font, yet the label must still carry 隶书 at size 22,
  // with bold style and yellow colour.
  const platform::CanvasFont font = window.bigTitle()->textFont();
  EXPECT_EQ((std::tuple{font.name, font.size, font.style, font.color}),
            (std::tuple{std::string("隶书"), 22, platform::FontStyles{platform::fsBold}, platform::clYellow}));
  platform::testing::writeSnapshot(platform::testing::render(window), "main_window_single_quote");
}

TEST_F(FrameTest, EmbeddedTheTitleIsSmallWithTheVersionAndNoWindowButtons) {
  add(&quotes_);
  TRecordingWindow parent;
  // The parent's handle travels as decimal text in a host parameter. It must be set before make(),
  // since being embedded decides how the title is laid out and whether the parent is told of the
  // new window.
  host_->SetParam("ParentHandle", std::to_string(parent.handle()));
  config().AppTitle = "交易客户端";
  Tfrm_Main& window = make();
  EXPECT_TRUE(window.isEmbedded());
  EXPECT_EQ(window.titlePanel()->height(), Tfrm_Main::kEmbeddedTitleHeight);
  // The comparison stops at "Ver:" so that the test does not depend on the version that follows.
  EXPECT_THAT(window.titlePanel()->caption(), ::testing::StartsWith("     【交易客户端】  Ver:"));
  EXPECT_TRUE(window.leftSide()->isVisible());
  EXPECT_EQ(window.leftSide()->width(), 1);
  EXPECT_FALSE(window.captionImage()->isVisible());
  for (TKxControlButton* button : {window.minimizeButton(), window.maximizeButton(), window.restoreButton()})
    EXPECT_FALSE(button->isVisible());
  // The parent gets exactly one message, which carries the handle of the new window. Its text ends
  // in a NUL that belongs to the data sent: the recorder copies the full byte count, so the
  // expected string needs the NUL appended too.
  ASSERT_EQ(parent.got.size(), 1u);
  EXPECT_EQ(parent.got[0].text, "<Trader><Order action = \"SendMsgHandle\"  handle= \"" +
                                    std::to_string(window.handle()) + "\" /></Trader>" + std::string(1, '\0'));
  platform::testing::writeSnapshot(platform::testing::render(window), "main_window_embedded");
}

TEST_F(FrameTest, TheLightsPaneHoldsEveryLightEvenInSingleOrderMode) {
  // Three groups are loaded, but Report has no ShowTray attribute, so two lights are expected
  // below. Single-order mode gives the pane another width than normal mode does, and the lights
  // must still fit into it.
  platform::testing::writeBytes(folder_ / "Network.xml",
                                "<N><G Kind=\"Trade\" ShortName=\"Trade\" ShowTray=\"True\"><Host IP=\"127.0.0.1\"/></G>"
                                "<G Kind=\"Market\" ShortName=\"Market\" ShowTray=\"True\"><Host IP=\"127.0.0.1\"/></G>"
                                "<G Kind=\"Report\" ShortName=\"Report\"><Host IP=\"127.0.0.1\"/></G></N>");
  rt::TPacketPool pool;
  rt::NetworkServiceEnvironment environment;
  environment.tcp.proxyIni = folder_ / "Proxy.ini";
  rt::TNetworkService network(pool, environment);
  network.LoadFromFile(folder_ / "Network.xml");
  config().SingleModeFlag = true;
  Tfrm_Main::TServices withNetwork = services();
  withNetwork.network = &network;
  Tfrm_Main& window = make(withNetwork);
  ASSERT_EQ(window.lights()->lights().size(), 2u);
  // The last light reaches furthest to the right, so a pane that is at least as wide as its right
  // edge, x plus width, cuts none of them off.
  const TLmLinkState& last = *window.lights()->lights().back().light;
  EXPECT_GE(window.statusBar()->serverStatePane()->width(), last.x() + last.width());
  // The window was given a pointer to network, which is a local here, as is the pool under it.
  // Both are gone before the fixture's destructor runs, so the window has to be taken down first.
  window_.reset();
}

TEST_F(FrameTest, TheGuestSeesNoStatusBar) {
  config().GuestName = "Guest";
  // The blanks and the small letter are deliberate: the trader is compared with GuestName trimmed
  // and without regard to case, so " guest " still counts as "Guest".
  host_->SetParam("Trade.TraderID", " guest ");
  EXPECT_FALSE(make().statusBar()->isVisible());
}

TEST_F(FrameTest, FramesOfOneGroupShareOneButtonOnePageAndOneForm) {
  TFakeFrame second("Quotes2", "QUOTES");  // another module, the same group in other letters
  add(&quotes_);
  add(&second);
  add(&orders_);
  Tfrm_Main& window = make();
  ASSERT_EQ(window.groups().size(), 2u);
  EXPECT_EQ(window.groups()[0].Count(), 2);
  EXPECT_EQ(window.pages()->pageCount(), 2);
  EXPECT_THAT(captions(window.titleButtons()), ElementsAre("Quotes", "Orders"));
  // Group 0 is shown, left and shown again. Its page must be kept from the first visit, so made
  // stays at 1 however often the button is clicked.
  window.DoMenuBtnClick(0);
  window.DoMenuBtnClick(1);
  window.DoMenuBtnClick(0);
  EXPECT_EQ(quotes_.page.made, 1);
  EXPECT_EQ(second.formClassAsked, 0) << "only the first frame of a group gives the form";
  EXPECT_EQ(orders_.page.made, 1);
  // The form lives inside the page of its group and fills it. A form with another parent would not
  // be shown and hidden along with the page.
  EXPECT_EQ(window.groups()[0].Form->parentWidget(), window.pages()->page(0));
  EXPECT_EQ(window.groups()[0].Form->size(), window.pages()->page(0)->size());
}

TEST_F(FrameTest, ASingleGroupHidesItsButtonAndShowsItsPageAtOnce) {
  add(&quotes_);
  Tfrm_Main& window = make();
  // With one group there is nothing to choose from, so the button exists but is hidden. The page
  // is shown and the frame activated without a click.
  EXPECT_THAT(captions(window.titleButtons()), ElementsAre("Quotes (hidden)"));
  EXPECT_EQ(window.pages()->activePageIndex(), 0);
  EXPECT_EQ(quotes_.activated, 1);
  // The caption strip starts at 40, just as it does in a window that has no groups at all: a
  // hidden button takes up no room.
  EXPECT_EQ(window.captionImage()->x(), 40);
}

TEST_F(FrameTest, WithoutGroupsOrMenusNothingIsPreselected) {
  Tfrm_Main& window = make();
  EXPECT_EQ(window.preselectedButton(), nullptr);
  // An index of -1 means that no page is active, which callers must allow for before they use it
  // to look up a page or a group.
  EXPECT_EQ(window.pages()->activePageIndex(), -1);
  EXPECT_EQ(window.captionImage()->x(), 40);
}

TEST_F(FrameTest, FirstModuleSelectsItsGroupWhateverItsCase) {
  add(&quotes_);
  orders_.tradeType = "07";
  add(&orders_);
  // The blanks and the small letters test the match: " orders " is trimmed and compared without
  // regard to case, and so finds the second group instead of falling back to the first.
  setRunParams(" orders ");
  Tfrm_Main& window = make();
  EXPECT_EQ(window.pages()->activePageIndex(), 1);
  EXPECT_EQ(window.preselectedButton(), window.titleButtons()[1]);
  EXPECT_TRUE(window.titleButtons()[1]->down());
  EXPECT_FALSE(window.titleButtons()[0]->down());
  // The configuration gets the name as the module spells it, "Orders", not the text of the run
  // parameter. The trade type goes to the configuration and to the host's parameter of the same
  // name, and the two must agree.
  EXPECT_EQ(config().ActiveModuleName, "Orders");
  EXPECT_EQ(config().ActiveTradeTypeID, "07");
  std::string key;
  host_->GetParam("ActiveTradeTypeID", key);
  EXPECT_EQ(key, "07");
  EXPECT_EQ(quotes_.page.made, 0) << "a page not shown is not made";
}

TEST_F(FrameTest, ActionButtonsStandFromTheRightByTagWithAGapBeforeTagZero) {
  platform::Action tag2, tag0, hidden;
  // The tags are 2, 0 and 1, so the hidden action falls between the two visible ones. If it still
  // took up room, the distance between 两号 and 零号 checked below would be too large.
  for (auto [action, name, tag] : {std::tuple{&tag2, "两号", 2}, std::tuple{&tag0, "零号", 0}, std::tuple{&hidden, "隐藏", 1}}) {
    action->Name = action->Caption = name;
    action->Tag = tag;
    actions_->GetActionList()->add(*action);
  }
  // Visibility is set before make(), because the buttons are created from the actions while the
  // window is built. The hidden action gets no button at all, not a hidden one.
  hidden.Visible = false;
  int runs = 0;
  tag0.OnExecute = [&] { ++runs; };
  add(&quotes_);
  add(&orders_);
  Tfrm_Main& window = make();
  EXPECT_THAT(captions(window.titleButtons()), ElementsAre("Quotes", "Orders", "两号", "零号"));
  TTitleButton* two = window.titleButtons()[2];
  TTitleButton* zero = window.titleButtons()[3];
  const int titleWidth = window.titlePanel()->width();
  EXPECT_EQ(two->x() + two->width(), titleWidth - 70) << "10 pixels right of the hidden system-menu button";
  // One pixel lies between neighbouring buttons, and tag 0 gets 6 more. With a title width of w
  // and 两号 50 wide, 两号 starts at w - 120 and 零号 ends at w - 127.
  EXPECT_EQ(zero->x() + zero->width(), two->x() - 1 - 6);
  // The caption strip fills what the buttons leave free and ends 20 pixels before the leftmost
  // action button, so an added button makes it narrower.
  EXPECT_EQ(window.captionImage()->x() + window.captionImage()->width(), zero->x() - 20);
  zero->click();
  EXPECT_EQ(runs, 1);

  window.resize(900, 500);  // anchored at the right
  EXPECT_EQ(two->x() + two->width(), window.titlePanel()->width() - 70);
}

TEST_F(FrameTest, TheSystemMenuHoldsTheSharedActionsThenTheWindowsOwn) {
  platform::Action lock;
  lock.Name = "LockScreen";
  lock.Caption = "锁屏";
  int locks = 0;
  lock.OnExecute = [&] { ++locks; };
  actions_->GetActionList()->add(lock);
  Tfrm_Main& window = make();
  EXPECT_TRUE(window.systemMenuButton()->isHidden());
  EXPECT_EQ(window.systemMenuButton()->x(), window.titlePanel()->width() - Tfrm_Main::kSysMenuRight);
  // The entries stand in menu order: the shared action, a separator with an empty text, then the
  // window's own items. The size check after it also catches an item that was added without being
  // listed here.
  const struct {
    const char* text;
    bool visible, enabled;
  } items[] = {{"锁屏", true, true},     {"", true, true},          {"帮助", true, true},     {"系统设置", true, true},
               {"进入网站", true, true}, {"关于...", false, false}, {"软件更新", true, false}};
  const QList<QAction*> menu = window.systemMenu()->menu()->actions();
  ASSERT_EQ(menu.size(), std::size(items));
  for (size_t i = 0; i < std::size(items); ++i) {
    EXPECT_EQ(menu[i]->text().toStdString(), items[i].text) << i;
    EXPECT_EQ(menu[i]->isVisible(), items[i].visible) << i;
    EXPECT_EQ(menu[i]->isEnabled(), items[i].enabled) << i;
    // Each item is triggered, whether shown or not. The hidden 关于... still opens its dialog
    // although it reports itself as not enabled, while 软件更新 adds no message. The dialog's text is
    // 关于, without the dots of the menu item.
    menu[i]->trigger();
  }
  EXPECT_EQ(menu[0]->objectName(), "ModuleItem_0");
  EXPECT_TRUE(menu[1]->isSeparator());
  EXPECT_EQ(locks, 1);
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Info), ElementsAre("帮助", "进入网站", "关于"))
      << "each but 系统设置 tells its caption; the disabled update does nothing";
  EXPECT_EQ(window.systemMenu()->actions().at(0)->Category, "附加菜单");
}

TEST_F(FrameTest, MenuButtonsActivateTheirGroupAndEveryMenuHearsOfTheClick) {
  add(&quotes_);
  add(&orders_);
  TFakeMenu menu;
  // The texts are padded with blanks on purpose. The button's caption, the name reported in the
  // click and the group looked up must all come out trimmed, and the group is found although its
  // case differs.
  menu.items = {{" Query ", 0, " 查询 ", 0, 5, " orders "}};
  add(&menu);
  Tfrm_Main& window = make();
  ASSERT_EQ(window.titleButtons().size(), 3u);
  TTitleButton* query = window.titleButtons()[2];
  EXPECT_EQ(query->caption(), "查询");
  // The menu button stands 6 pixels after the last group button, so the two kinds can be told
  // apart.
  EXPECT_EQ(query->x(), window.titleButtons()[1]->x() + window.titleButtons()[1]->width() + 3 + 3);
  query->click();
  EXPECT_EQ(window.pages()->activePageIndex(), 1);
  // Here the name is the menu item's own group text, trimmed but in small letters. It is not the
  // spelling "Orders" that the module gives, so readers of this field must compare without regard
  // to case.
  EXPECT_EQ(config().ActiveModuleName, "orders");
  EXPECT_THAT(menu.clicks, ElementsAre("Query"));
  EXPECT_TRUE(query->down());
  EXPECT_FALSE(window.titleButtons()[0]->down());
}

TEST_F(FrameTest, APageThatFailsToComeLeavesAWorkingWindowAndComesOnTheNextClick) {
  add(&quotes_);
  add(&orders_);
  // The factory raises on its first call only. Group 0 is preselected, so make() does not ask for
  // this page and the failure waits for the click on group 1.
  orders_.page.failures = 1;
  Tfrm_Main& window = make();
  EXPECT_THROW(window.DoMenuBtnClick(1), std::runtime_error);
  // The exception passes through the click, and the window must come out of it drawing again, with
  // Created still false and the old page active. Had Created been set, the next click would show a
  // group without a form.
  EXPECT_TRUE(window.updatesEnabled());
  EXPECT_FALSE(window.groups()[1].Created);
  EXPECT_EQ(window.pages()->activePageIndex(), 0);
  window.DoMenuBtnClick(1);
  EXPECT_TRUE(window.groups()[1].Created);
  // The factory counts an attempt before it raises, so the failed call and the good one give 2.
  EXPECT_EQ(orders_.page.made, 2);
  EXPECT_EQ(window.pages()->activePageIndex(), 1);
}

TEST_F(FrameTest, ATitleDoubleClickMaximisesWithoutTheBottomFrameAndRestoresAgain) {
  config().SingleModeFlag = true;
  config().DefaultLeft = 30;
  config().DefaultTop = 40;
  config().DefaultWidth = 600;
  config().DefaultHeight = 300;
  Tfrm_Main& window = make();
  // The position lies on the title panel itself, because the double click has to reach the panel
  // and not one of its buttons. The same point serves for the second click, when the window is
  // 1200 wide.
  QTest::mouseDClick(window.titlePanel(), Qt::LeftButton, {}, QPoint(300, 10));
  EXPECT_EQ(window.geometry(), kWorkArea);
  EXPECT_EQ(window.frame()->frameSides(), (TSides{sdLeft, sdTop, sdRight}));
  EXPECT_TRUE(window.restoreButton()->isVisible());
  QTest::mouseDClick(window.titlePanel(), Qt::LeftButton, {}, QPoint(300, 10));
  // The bounds from before the maximising must come back exactly, so they have to be kept while
  // the window fills the work area. The side that was left off the frame returns too.
  EXPECT_EQ(window.geometry(), QRect(30, 40, 600, 300));
  EXPECT_EQ(window.frame()->frameSides(), TSides::all());
  EXPECT_TRUE(window.maximizeButton()->isVisible());
}

TEST_F(FrameTest, TheWindowNeverShrinksBelow200By100AndTellsTheActivePageOfNewSizes) {
  add(&quotes_);
  Tfrm_Main& window = make();
  // Showing the window may already have told the page of sizes, so the test looks for growth over
  // this count and not for a fixed number.
  const int resizedBefore = quotes_.resized;
  window.resize(50, 40);
  // The request for 50 by 40 is raised to the minimum in both directions at once, not refused.
  EXPECT_EQ(window.size(), QSize(200, 100));
  window.resize(640, 400);
  EXPECT_GT(quotes_.resized, resizedBefore);
}

}  // namespace
}  // namespace shell::testing
