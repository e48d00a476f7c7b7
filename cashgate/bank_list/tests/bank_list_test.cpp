/*
 * Checks the placement as plain arithmetic, and the list itself with real widgets and mouse
 * events. BankListData, CurBank and the one open list are shared by the whole process, so the
 * BankAccounts fixture refills the first two and closes a list left open. OwnerWindow stands at
 * the other end of the window handle and records what arrives. The list is freed by a deferred
 * delete, so the tests call settle before they look at Current.
 */
#include "cashgate/bank_list/bank_list.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include "cashgate/bank_list/place_under.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/cur_bank.h"
#include "cashgate/core/window_messages.h"
#include "cashgate/grid/tests/grid_folder.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"

namespace cashgate {
namespace {

using platform::TRect;

// Rectangles are left, top, right, bottom. With room below, the top is 221 + 1 = 222 and the
// bottom 222 + 131 = 353. Near the bottom, 622 + 131 = 753 passes 700 and there is more room
// above, so the top is 600 - 131 = 469. Near the right, the left edge becomes 1000 - 385 = 615.
TEST(BankList, PlacedUnderItsEditInsideTheWorkArea) {
  const TRect work{0, 0, 1000, 700};
  const QSize size(385, 131);
  const struct {
    const char* name;
    TRect edit;
    QSize size;
    TRect work;
    TRect placed;
  } cases[] = {
      {"room below", {100, 200, 300, 221}, size, work, {100, 222, 485, 353}},
      {"near the bottom: above", {100, 600, 300, 621}, size, work, {100, 469, 485, 600}},
      {"near the right", {800, 200, 900, 221}, size, work, {615, 222, 1000, 353}},
      {"wider than the work area", {100, 200, 300, 221}, QSize(1200, 131), work, {0, 222, 1000, 353}},
      {"work area off the origin", {1900, 50, 2000, 71}, size, {1000, 40, 2040, 740}, {1655, 72, 2040, 203}},
      {"taller than both rooms: cut at the top", {100, 400, 300, 421}, QSize(385, 650), work, {100, 0, 485, 400}},
      {"more room below, still too tall: cut at the bottom", {100, 100, 300, 121}, QSize(385, 650), work,
       {100, 122, 485, 700}},
  };
  for (const auto& c : cases) EXPECT_EQ(placeUnder(c.edit, c.size, c.work), c.placed) << c.name;
}

// A transfer window stand-in: what reaches it by its handle.
class OwnerWindow final : public platform::MessageReceiver {
 public:
  // Keeps the messages in order of arrival; lParam is left out, so the tests say nothing about it.
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam) override {
    received.emplace_back(msg, wParam);
    return 0;
  }
  std::vector<std::pair<uint32_t, platform::WParam>> received;
};

struct BankAccounts : platform::testing::WithGuiApplication {
  BankAccounts() {
    platform::DataSet& banks = bankUnit().BankListData;
    // The data set outlives each fixture, so the old fields are cleared before the same names are
    // added again.
    banks.close();
    banks.clearFieldDefs();
    for (const char* field : {"BankID", "BankName", "CustBankAcctNo", "MoneyType", "CompId", "BankType", "Url"}) {
      banks.addFieldDef(field, platform::FieldType::String);
    }
    banks.createDataSet();
    // The values follow the order of the field names above, as setText goes by index. The second
    // row has a blank MoneyType to show that it becomes 0.
    const std::vector<std::vector<std::string>> rows = {
        {"001", "工商银行", "6222000011112222", "0", "C01", "1", "https://icbc.example/"},
        {"002", "建设银行", "6227000033334444", "", "C01", "3", "https://ccb.example/"},
    };
    for (const auto& row : rows) {
      banks.append();
      for (int i = 0; i < 7; ++i) banks.setText(i, row[static_cast<size_t>(i)]);
      banks.post();
    }
    // Appending leaves the last record current; a Pick without a click is expected to take the
    // first.
    banks.first();
    CurBank() = TBankInfo{};
    // Neither 7 nor "kept" occurs in the rows, so a pick that leaves these fields alone can be
    // told from one that writes them.
    CurBank().BankType = 7;
    CurBank().Url = "kept";
  }
  ~BankAccounts() {
    // Runs while the main loop members still exist, since members go after this body.
    if (TfrmBankList* open = TfrmBankList::Current()) open->close();
    settle();
  }

  static void settle() {
    QApplication::processEvents();
    // processEvents alone does not carry out deferred deletes when no event loop is running, so
    // they are sent by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  testing::GridFolder folder;
  platform::TestMainLoop loop;
  // Declared after loop, so it is destroyed before the loop it refers to.
  platform::ScopedMainLoop useLoop{loop};
};

TEST(BankList, ADoubleClickPicksTheAccountAndTellsTheOwner) {
  for (const bool netBank : {false, true}) {
    SCOPED_TRACE(netBank);
    // A new fixture on each pass resets CurBank, so the second pass cannot succeed on what the
    // first one left.
    BankAccounts f;
    OwnerWindow owner;
    TfrmBankList& list = TfrmBankList::Instance();
    list.OwnerWnd = owner.handle();
    list.NetBank = netBank;
    list.show();
    const QRect second = list.Grid().cellRect(1, 1);
    // A test event goes straight to the widget it is given, so the child under the cell is looked
    // up and the point put into its coordinates.
    QWidget* target = list.Grid().childAt(second.center());
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&list.Grid(), second.center()));
    f.settle();

    EXPECT_EQ(CurBank().BankID, "002");
    EXPECT_EQ(CurBank().BankName, "建设银行");
    EXPECT_EQ(CurBank().CustBankAcctNo, "6227000033334444");
    EXPECT_EQ(CurBank().MoneyType, 0);  // blank
    EXPECT_EQ(CurBank().CompId, "C01");
    EXPECT_EQ(CurBank().BankType, netBank ? 3 : 7);
    EXPECT_EQ(CurBank().Url, netBank ? "https://ccb.example/" : "kept");
    // Comparing the whole list also shows that the owner was told exactly once.
    EXPECT_EQ(owner.received, (std::vector<std::pair<uint32_t, platform::WParam>>{{WM_BANKMSG, kBankPicked}}));
    EXPECT_EQ(TfrmBankList::Current(), nullptr);  // closed and freed
  }
}

TEST(BankList, ClosingWithoutAPickChangesNothing) {
  BankAccounts f;
  OwnerWindow owner;
  TfrmBankList& list = TfrmBankList::Instance();
  list.OwnerWnd = owner.handle();
  list.show();
  // Sent by hand, so the test does not depend on a window manager moving the activation. The list
  // has to be visible, or the event is ignored.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&list, &deactivate);  // losing the activation closes it
  f.settle();
  EXPECT_EQ(TfrmBankList::Current(), nullptr);
  EXPECT_EQ(CurBank().BankID, "");
  EXPECT_TRUE(owner.received.empty());
}

TEST(BankList, APickNeverReachesAnOwnerThatIsGone) {
  BankAccounts f;
  platform::WindowHandle gone;
  {
    // The scope destroys the owner before the list is shown, which leaves a handle with no
    // receiver behind it.
    OwnerWindow owner;
    gone = owner.handle();
  }
  TfrmBankList& list = TfrmBankList::Instance();
  list.OwnerWnd = gone;
  list.show();
  list.Pick();
  f.settle();
  // The pick is still stored and the list still freed, though nobody is told.
  EXPECT_EQ(CurBank().BankID, "001");
  EXPECT_EQ(TfrmBankList::Current(), nullptr);

  // The next opening makes a new list; the title asks the owner to move.
  OwnerWindow owner;
  TfrmBankList& again = TfrmBankList::Instance();
  again.OwnerWnd = owner.handle();
  again.show();
  // At a height of 131 this is y = 123, inside the title that spans 109 to 128, and x = 20 falls
  // on the caption.
  QWidget* title = again.childAt(20, again.height() - 8);
  ASSERT_NE(title, nullptr);
  QTest::mousePress(title, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(owner.received, (std::vector<std::pair<uint32_t, platform::WParam>>{{WM_SYSCOMMAND, SC_DRAGMOVE}}));
  platform::testing::writeSnapshot(platform::testing::render(again), "bank_list");
}

TEST(BankList, ShrunkToAShortWorkAreaItKeepsItsTitleAndCloseButton) {
  BankAccounts f;
  TfrmBankList& list = TfrmBankList::Instance();
  list.show();
  // The title starts at 109, 56 and 18 for these heights, which leaves the grid 107, 54 and 16
  // high.
  for (const int height : {131, 78, 40}) {
    SCOPED_TRACE(height);
    list.resize(385, height);
    f.settle();
    QLabel* caption = nullptr;
    // The form has no accessors for these parts, so they are found by their text.
    for (QLabel* label : list.findChildren<QLabel*>())
      if (label->text() == "  双击选择银行") caption = label;
    QToolButton* close = nullptr;
    for (QToolButton* button : list.findChildren<QToolButton*>())
      if (button->text() == "×") close = button;
    ASSERT_TRUE(caption && close);
    for (QWidget* part : std::initializer_list<QWidget*>{caption, close})
      EXPECT_TRUE(list.rect().contains(QRect(part->mapTo(&list, QPoint(0, 0)), part->size()))) << part->metaObject()->className();
    // QRect's corner is inclusive: the 2 pixel frame puts the last column at 385 - 3 = 382 and the
    // last row at height - 3.
    EXPECT_EQ(QRect(close->mapTo(&list, QPoint(0, 0)), close->size()).bottomRight(), QPoint(382, height - 3));
    EXPECT_LE(list.Grid().geometry().bottom(), caption->mapTo(&list, QPoint(0, 0)).y());
  }
}

}  // namespace
}  // namespace cashgate
