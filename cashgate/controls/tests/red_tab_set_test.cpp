/*
 * Checks a tab strip through its selection events, its geometry and its pictures. Most tests drive
 * it through TabSetEvents, whose OnChange handler records the requested index and may refuse it,
 * while OnClick counts the selections that went through. The hit test works on bare spans without
 * a control. Where positions or visible counts are read after tabs are assigned, LayoutTabs runs
 * first, and after a resize the control is drawn first.
 */
#include "cashgate/controls/red_tab_set.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "cashgate/controls/tab_scroller.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

using platform::testing::WithGuiApplication;

struct TabSetEvents : WithGuiApplication {
  TabSetEvents() {
    // The index is recorded before the answer is given, so refused changes appear in the list as
    // well.
    tabs.OnChange = [this](int newTab, bool& allow) {
      changes.push_back(newTab);
      allow = !veto;
    };
    tabs.OnClick = [this] { ++clicks; };
    tabs.show();  // resizes reach a shown control only
  }
  // Index -1 means no tab is selected and must not be used to index the list.
  std::string selected() const { return tabs.TabIndex() < 0 ? "" : tabs.Tabs()[tabs.TabIndex()]; }

  TRedTabSet tabs;
  bool veto = false;
  std::vector<int> changes;
  int clicks = 0;
};

TEST(RedTabSet, AssigningTabsSelectsTheFirstUnlessRefused) {
  TabSetEvents f;
  f.tabs.SetTabs({"全部", "入金", "出金"});
  EXPECT_EQ(f.tabs.TabIndex(), 0);
  EXPECT_EQ(f.changes, std::vector<int>{0});
  EXPECT_EQ(f.clicks, 1);

  TabSetEvents refused;
  refused.veto = true;
  refused.tabs.SetTabs({"全部", "入金", "出金"});
  EXPECT_EQ(refused.tabs.TabIndex(), -1);
  EXPECT_EQ(refused.clicks, 0);

  // The valid range is -1 to count - 1, so with three tabs both 3 and -2 throw, and the failed
  // calls leave the selection at 0.
  EXPECT_THROW(f.tabs.SetTabIndex(3), std::out_of_range);
  EXPECT_THROW(f.tabs.SetTabIndex(-2), std::out_of_range);
  EXPECT_EQ(f.tabs.TabIndex(), 0);
  f.tabs.SetTabIndex(-1);
  EXPECT_EQ(f.tabs.TabIndex(), -1);
}

TEST(RedTabSet, EditingTheListKeepsTheSelectionOnItsTab) {
  const struct {
    const char* name;
    std::function<void(TTabList&)> edit;
    const char* selected;
    int clicks;
  } cases[] = {
      {"insert before", [](TTabList& t) { t.Insert(0, "新"); }, "入金", 0},
      {"insert after", [](TTabList& t) { t.Insert(3, "新"); }, "入金", 0},
      {"delete before", [](TTabList& t) { t.Delete(0); }, "入金", 0},
      {"delete after", [](TTabList& t) { t.Delete(2); }, "入金", 0},
      {"delete the selected", [](TTabList& t) { t.Delete(1); }, "出金", 1},
      {"replace", [](TTabList& t) { t.Put(0, "所有"); }, "入金", 0},
      {"clear", [](TTabList& t) { t.Clear(); }, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TabSetEvents f;
    f.tabs.SetTabs({"全部", "入金", "出金"});
    f.tabs.SetTabIndex(1);
    // Assigning the tabs has already raised clicks; from here only those caused by the edit count.
    f.clicks = 0;
    // The tab at index 1 is selected, so an edit before it must shift the index for the same text
    // to stay selected. Deleting the selected tab passes the selection to the one after it and
    // raises a click; clearing the list raises none.
    c.edit(f.tabs.Tabs());
    EXPECT_EQ(f.selected(), c.selected);
    EXPECT_EQ(f.clicks, c.clicks);
  }

  TabSetEvents last;
  last.tabs.SetTabs({"全部", "入金", "出金"});
  last.tabs.SetTabIndex(2);
  last.clicks = 0;
  // No tab follows the last one, so the selection falls back to its left neighbour.
  last.tabs.Tabs().Delete(2);
  EXPECT_EQ(last.selected(), "入金");
  EXPECT_EQ(last.clicks, 1);
}

TEST(RedTabSet, PressesCountOnTheSlantedEdges) {
  // The first tab covers x 14 to 43. Its upper half answers 3 pixels further out, 11 to 46, and
  // its lower half 4 pixels, 10 to 47. The second starts at 53 and so answers from 50 above and
  // from 49 below. Rows -1 and 20 lie outside the height of 20.
  const std::vector<TabSpan> spans = {{14, 30}, {53, 30}};
  const int height = 20;
  const struct {
    int x, y, tab;
  } cases[] = {
      {14, 2, 0},  {11, 2, 0},  {10, 2, -1},  // 3 pixels wider in the upper half
      {10, 15, 0}, {9, 15, -1},               // 4 in the lower half
      {46, 2, 0},  {47, 2, -1}, {48, 15, -1}, {49, 15, 1}, {49, 2, -1}, {50, 2, 1},
      {20, 20, -1}, {20, -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(tabAt(spans, c.x, c.y, height), c.tab) << c.x << "," << c.y;
}

TEST(RedTabSet, ScrollsWhenTheTabsDoNotFit) {
  TabSetEvents f;
  f.tabs.resize(140, 21);
  f.tabs.SetTabs({"全部", "入金", "出金", "银行转账", "查询"});
  f.tabs.LayoutTabs();
  EXPECT_LT(f.tabs.VisibleTabs(), 5);
  ASSERT_TRUE(f.tabs.Scroller()->isVisibleTo(&f.tabs));
  // The scroll position is the index of the first shown tab, so with three of five visible it
  // could go no further than 2.
  EXPECT_EQ(f.tabs.Scroller()->maximum(), 5 - f.tabs.VisibleTabs());

  f.tabs.SetTabIndex(4);  // hidden: scrolled into view
  EXPECT_GT(f.tabs.FirstIndex(), 0);
  EXPECT_EQ(f.tabs.FirstIndex() + f.tabs.VisibleTabs() - 1, 4);

  f.tabs.Scroller()->step(-1);
  // This must still be above 0 after the step back, or the comparison after the resize could not
  // hold.
  const int first = f.tabs.FirstIndex();
  f.tabs.resize(600, 21);  // everything fits: shown from the first tab
  QApplication::processEvents();
  f.tabs.renderImage();
  EXPECT_LT(f.tabs.FirstIndex(), first);
  EXPECT_EQ(f.tabs.FirstIndex(), 0);
  EXPECT_EQ(f.tabs.VisibleTabs(), 5);
  EXPECT_FALSE(f.tabs.Scroller()->isVisibleTo(&f.tabs));
}

TEST(RedTabSet, ClicksAndAcceleratorsSelectTabs) {
  TabSetEvents f;
  f.tabs.SetTabs({"全部", "入金(&I)", "出金(&O)"});
  f.tabs.LayoutTabs();
  const TabSpan second = f.tabs.TabPositions()[1];
  // Three pixels left of the second tab near the top is still its slanted edge, so the press must
  // select it.
  QTest::mouseClick(&f.tabs, Qt::LeftButton, {}, QPoint(second.left - 3, 3));
  EXPECT_EQ(f.tabs.TabIndex(), 1);
  // Accelerators match in either case, and the result tells whether some tab owns the letter, not
  // whether the selection changed.
  EXPECT_TRUE(f.tabs.dialogChar(QChar('o')));
  EXPECT_EQ(f.tabs.TabIndex(), 2);
  EXPECT_TRUE(f.tabs.dialogChar(QChar('O')));  // already selected: still taken
  EXPECT_FALSE(f.tabs.dialogChar(QChar('x')));
}

TEST(RedTabSet, GroundIsDitheredOrPlain) {
  WithGuiApplication app;
  TRedTabSet tabs;
  tabs.resize(185, 30);
  tabs.SetBackgroundColor(platform::clSilver);
  const QImage dithered = tabs.renderImage();
  // Dithering alternates white with the background colour between neighbouring pixels, so two
  // adjacent points are enough to tell the two modes apart.
  EXPECT_EQ(platform::testing::pixelAt(dithered, 180, 28), platform::clWhite);
  EXPECT_EQ(platform::testing::pixelAt(dithered, 181, 28), platform::clSilver);
  tabs.SetDitherBackground(false);
  const QImage plain = tabs.renderImage();
  EXPECT_EQ(platform::testing::pixelAt(plain, 180, 28), platform::clSilver);
  EXPECT_EQ(platform::testing::pixelAt(plain, 181, 28), platform::clSilver);
}

// The four edges against pictures that were looked at and approved.
TEST(RedTabSet, EdgeImagesMatchTheApprovedOnes) {
  WithGuiApplication app;
  TabEdgeColours colours;
  colours.selected = platform::clYellow;
  colours.unselected = platform::clWhite;
  colours.background = platform::clSilver;
  for (const bool soft : {false, true}) {
    colours.softTop = soft;
    for (int edge = 0; edge < 4; ++edge) {
      const std::string name = "tab_edge_" + std::to_string(edge) + (soft ? "_soft" : "");
      const QImage image = tabEdgeImage(static_cast<TabEdge>(edge), 18, colours);
      // TEST_DATA_DIR must name the folder that holds approved/; a picture that cannot be loaded
      // gives a null image, reported separately below.
      const QImage approved(QString::fromStdString(std::string(std::getenv("TEST_DATA_DIR")) + "/approved/" + name + ".png"));
      platform::testing::writeSnapshot(image, name);
      platform::testing::writeSnapshot(image.scaled(image.size() * 8), "zoom_" + name);
      EXPECT_FALSE(approved.isNull()) << name;
      // Both sides are brought to one pixel format, as images in different formats do not compare
      // equal even when they look the same.
      EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), approved.convertToFormat(QImage::Format_RGB32)) << name;
    }
  }
}

}  // namespace
}  // namespace cashgate
