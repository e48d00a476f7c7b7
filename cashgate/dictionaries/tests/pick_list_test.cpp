/*
 * Plays the user's part on the pick list that TDicList::Pick opens. Pick does not return until the
 * list is closed, so each test hands pick() a function that a timer runs while the list is open.
 * That function presses keys, clicks or closes the window, and the checks on the taken object
 * follow once Pick has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "cashgate/dictionaries/builtin_dics.h"
#include "cashgate/dictionaries/dic_check_list.h"
#include "cashgate/dictionaries/dic_list.h"
#include "cashgate/dictionaries/dic_store.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

class PickListTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  PickListTest() {
    dicStore().AddDic("Branch", "102100000017\t工商银行北京市分行\r\n102290000011\t工商银行上海市分行\r\n"
                                "105100000025\t建设银行北京市分行");
    dicStore().AddDic("Blank", "  \r\n");
  }
  ~PickListTest() override { InitBuiltinDics(dicStore()); }

  // Picks with the user's part played by act on the open list.
  bool pick(const std::string& dic, const std::string& text, const std::function<void(Tfrm_DicCheckList&)>& act,
            TDicRect bounds = {40, 60, 121, 21}) {
    opened = false;
    // The timer has to be queued before Pick, which blocks; it then fires in the event loop of the
    // open list. If no list opens, it fires in the processEvents call below and leaves opened
    // false. That call also keeps the captured references valid, since the timer cannot outlast
    // this function.
    QTimer::singleShot(0, [&] {
      Tfrm_DicCheckList* window = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* list = qobject_cast<Tfrm_DicCheckList*>(top); list && list->isVisible()) window = list;
      }
      if (!window) return;
      opened = true;
      act(*window);
    });
    const bool taken = list.Pick(bounds, dic, "", obj, text);
    QApplication::processEvents();  // the timer of a pick that opened nothing
    return taken;
  }

  TDicList list;
  TCommonObj obj{5, "old", "old", "old"};
  bool opened = false;
};

TEST_F(PickListTest, EnterTakesTheWholeCodeOfTheLineOfTheText) {
  ASSERT_TRUE(pick("Branch", "102290000011", [](Tfrm_DicCheckList& window) {
    EXPECT_EQ(window.currentLine(), 1);
    EXPECT_EQ(window.lb_List()->item(1)->text().toStdString(), "102290| 工商银行上海市分行");
    platform::testing::writeSnapshot(window.grab().toImage(), "pick_list");
    QTest::keyClick(window.lb_List(), Qt::Key_Down);
    QTest::keyClick(window.lb_List(), Qt::Key_Return);
  }));
  EXPECT_EQ(obj.ID, 2);
  EXPECT_EQ(obj.Code, "105100000025");
  EXPECT_EQ(obj.Name, "建设银行北京市分行");
  EXPECT_EQ(obj.Labl, obj.Name);
}

TEST_F(PickListTest, EscapeOrTheCloseBoxTakesNothing) {
  EXPECT_FALSE(pick("Branch", "", [](Tfrm_DicCheckList& window) { QTest::keyClick(window.lb_List(), Qt::Key_Escape); }));
  EXPECT_FALSE(pick("Branch", "", [](Tfrm_DicCheckList& window) {
    // The point 8 pixels in from the right and top edges lies on the close box, and childAt gives
    // the widget there to receive the click.
    QTest::mouseClick(window.childAt(window.width() - 8, 8), Qt::LeftButton);
  }));
  EXPECT_EQ(obj.Code, "old");
  EXPECT_EQ(obj.ID, 5);
}

TEST_F(PickListTest, ABlankOrMissingDictionaryOpensNothing) {
  for (const char* dic : {"Blank", "Missing"}) {
    EXPECT_FALSE(pick(dic, "", [](Tfrm_DicCheckList& window) { window.close(); })) << dic;
    EXPECT_FALSE(opened) << dic;
  }
}

TEST_F(PickListTest, OpensWherePlacementSays) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The edit starts 50 pixels from the right edge and 30 from the bottom, too near for a list of
  // 203 by 140, so both shifts apply: left to end at the edge, and up by 140 + 21.
  const TDicRect nearBottom{screen.width() - 50, screen.height() - 30, 121, 21};
  pick(
      "Branch", "",
      [&](Tfrm_DicCheckList& window) {
        EXPECT_EQ(window.pos(), QPoint(screen.width() - 203, screen.height() - 30 - 140 - 21));
        window.close();
      },
      nearBottom);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace cashgate
