// Notifications: what SetText makes of Message.ini keys, where they stand,
// how each way of closing ends them, and that the more link runs after the
// window closed without touching a freed window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QtTest/QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/gui/image_box.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "runtime/contract/form_class.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/forms/browse_form.h"
#include "shell/toast/message_toast.h"
#include "shell/toast/toast_pictures.h"

namespace shell {
namespace {

// Not at the origin, so a position that forgot the work area's left or top would be wrong. right()
// is 1039 and bottom() 719, one less than the edge, hence the + 1 in the checks.
const QRect kWorkArea(40, 20, 1000, 700);

// Runs the pending deleteLater calls now, since a test does not return to an event loop.
void freeClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The notifications still standing, oldest first.
std::vector<TfrmMessage*> standing() {
  std::vector<TfrmMessage*> toasts;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* toast = qobject_cast<TfrmMessage*>(window); toast && !toast->closing()) toasts.push_back(toast);
  // Sorted by slot, which is the order of age only while no freed slot has been taken again.
  std::sort(toasts.begin(), toasts.end(), [](auto* a, auto* b) { return a->slot() < b->slot(); });
  return toasts;
}

// Compares the text as shown, after SetText has taken off a prefix; null when no standing
// notification has it.
TfrmMessage* toastWithText(const std::string& text) {
  for (TfrmMessage* toast : standing())
    if (toast->text() == text) return toast;
  return nullptr;
}

// How far above the bottom of the work area the window stands.
int lift(const TfrmMessage& toast) { return kWorkArea.bottom() + 1 - TfrmMessage::kHeight - toast.y(); }

// The members are ready before the constructor body runs and still there during the destructor
// body, so notifications are closed while host, timers and work area exist. Closing them matters
// between tests: the slots belong to the whole program, and one left over would shift the places
// in the next test.
class MessageToastTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  MessageToastTest() {
    host_.host().SetParam("Trade.TraderID", "trader1");
    // ABC names a picture that is never written and PIC one that is; XYZ appears nowhere, for the
    // unknown id.
    platform::testing::writeBytes(host_.folder() / "Message.ini",
                                  platform::toGbk("[Title]\r\nABC=新消息\r\nPIC=有图\r\n"
                                                  "[TEXT]\r\nABC=<RED>到账</C>通知\r\nPIC=带图片\r\n"
                                                  "[RES]\r\nABC=missing.png\r\nPIC=info.png\r\n"));
    std::filesystem::create_directories(host_.folder() / "Resource");
    // 10 by 10 differs from the 108 by 91 design picture, so the size alone tells which one is
    // shown.
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(QString::fromStdString((host_.folder() / "Resource" / "info.png").string()));
  }
  ~MessageToastTest() override {
    for (TfrmMessage* toast : standing()) toast->CloseToast();
    freeClosedWindows();
  }

  testing::SkinnedHost host_;
  platform::testing::FakeTimers timers_;
  platform::ScopedWorkArea workArea_{kWorkArea};
};

// Each row goes through a new window that is never shown. Its slot stays -1, so its destructor
// releases nothing.
TEST_F(MessageToastTest, SetTextTableOverMessageIni) {
  const QImage design = ToastMessagePicture();
  const struct {
    const char* text;
    const char* title;
    const char* shown;
    bool more;
    QSize picture;
  } cases[] = {
      {"#MsgABC", "新消息", "<RED>到账</C>通知", false, design.size()},  // the named picture is missing
      {"#msg ABC ", "新消息", "<RED>到账</C>通知", false, design.size()},
      {"#MsgPIC", "有图", "带图片", false, QSize(10, 10)},
      {"#MsgXYZ", "外部标题", "", false, design.size()},  // no keys: empty text, title unchanged
      {"#Msg", "外部标题", "#Msg", false, design.size()},  // no id at all: shown as it is
      {"#MORE 详情见列表", "外部标题", "详情见列表", true, design.size()},
      {"#more详情", "外部标题", "详情", true, design.size()},
      {"#MORE", "外部标题", "#MORE", false, design.size()},
      {"普通<BLUE>消息</C>", "外部标题", "普通<BLUE>消息</C>", false, design.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TfrmMessage toast;
    toast.SetTitle("外部标题");
    toast.SetText(c.text);
    EXPECT_EQ(toast.title(), c.title);
    EXPECT_EQ(toast.text(), c.shown);
    EXPECT_EQ(toast.moreShown(), c.more);
    EXPECT_EQ(toast.picture().size(), c.picture);
    EXPECT_EQ(toast.traderId(), "trader1");
  }
}

TEST_F(MessageToastTest, BlankTitlesChangeNothingAndTheLinkFollowsTheEvent) {
  TfrmMessage toast;
  EXPECT_EQ(toast.title(), "系统提示");
  toast.SetTitle("  ");
  EXPECT_EQ(toast.title(), "系统提示");
  toast.SetTitle(" 到货提醒 ");
  EXPECT_EQ(toast.title(), "到货提醒");
  toast.SetMoreEvent([] {});
  EXPECT_TRUE(toast.moreShown());
  toast.SetMoreEvent({});
  EXPECT_FALSE(toast.moreShown());
}

TEST_F(MessageToastTest, StackUpwardsFromTheBottomRightOfTheWorkArea) {
  for (int i = 1; i <= 6; ++i) ShowMessageToast("第" + std::to_string(i) + "条", "", {});
  std::vector<int> lifts;
  for (TfrmMessage* toast : standing()) {
    EXPECT_EQ(toast->x(), kWorkArea.right() + 1 - TfrmMessage::kWidth);
    lifts.push_back(lift(*toast));
  }
  // Slots 0 to 3 stand 185 apart, up to 3 * 185 = 555. Slots 4 and 5 use 30 pixels each: 4 * 30 =
  // 120 and 5 * 30 = 150.
  EXPECT_THAT(lifts, ::testing::ElementsAre(0, 185, 370, 555, 120, 150));
  EXPECT_EQ(MessageToastsOnScreen(), 6);
}

TEST_F(MessageToastTest, AClosedPlaceIsTakenAgainSoNoneCoversAnother) {
  for (const char* text : {"一", "二", "三"}) ShowMessageToast(text, "", {});
  toastWithText("二")->CloseToast();
  EXPECT_EQ(MessageToastsOnScreen(), 2);
  ShowMessageToast("四", "", {});
  // The second window had slot 1; it is the lowest free one, so the new window stands at 1 * 185
  // and the third keeps 370.
  EXPECT_EQ(lift(*toastWithText("四")), 185);
  EXPECT_EQ(MessageToastsOnScreen(), 3);
}

TEST_F(MessageToastTest, EachWayOfClosingEndsTheWindow) {
  ShowMessageToast("定时", "", {});
  timers_.advance(1000);
  ShowMessageToast("关闭", "", {});
  ShowMessageToast("详细", "", [] {});
  // Looked up before anything closes, because standing() leaves out closing windows. A QPointer
  // turns null when its window is freed.
  QPointer<TfrmMessage> timed = toastWithText("定时"), closed = toastWithText("关闭"), more = toastWithText("详细");
  platform::testing::writeSnapshot(platform::testing::render(*more), "message_toast");

  // The clock stood at 1000 and now goes to 7999, one millisecond short for the first window. The
  // other two began at 1000 and would last until 9000.
  timers_.advance(TfrmMessage::kShowMs - 1000 - 1);
  EXPECT_EQ(MessageToastsOnScreen(), 3);
  timers_.advance(1);
  EXPECT_EQ(MessageToastsOnScreen(), 2) << "8 seconds passed";
  EXPECT_FALSE(timed->isVisible());

  auto* closeMark = closed->findChild<platform::ImageBox*>("imgClose");
  ASSERT_NE(closeMark, nullptr);
  QTest::mouseClick(closeMark, Qt::LeftButton);
  EXPECT_EQ(MessageToastsOnScreen(), 1);

  more->MoreClicked();
  EXPECT_EQ(MessageToastsOnScreen(), 0);

  freeClosedWindows();
  EXPECT_TRUE(timed.isNull());
  EXPECT_TRUE(closed.isNull());
  EXPECT_TRUE(more.isNull());
}

TEST_F(MessageToastTest, TheMoreEventRunsAfterTheWindowClosedAndBeforeItIsFreed) {
  QPointer<TfrmMessage> toast;
  bool ran = false;
  // The event holds toast by reference: it is still null now and is filled in below, before the
  // click runs the event.
  ShowMessageToast("有新消息", "", [&] {
    ran = true;
    ASSERT_FALSE(toast.isNull()) << "not freed while its own link runs";
    EXPECT_TRUE(toast->closing());
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(MessageToastsOnScreen(), 0);
  });
  toast = toastWithText("有新消息");
  ASSERT_NE(toast, nullptr);
  auto* link = toast->findChild<platform::Label*>("lblMore");
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->isVisible());
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_TRUE(ran);
  freeClosedWindows();
  EXPECT_TRUE(toast.isNull());
}

class MessagePage final : public rt::TFormFactory {
 public:
  const char* ClassName() const override { return "TfrmMessageList"; }
  QWidget* CreateForm(QWidget* parent) const override { return new QWidget(parent); }
};

TEST_F(MessageToastTest, TheMoreTextOpensTheMessageBrowseWindow) {
  MessagePage page;
  // The name must equal the one SetText gives to OpenBrowseForm for a "#MORE" text.
  host_.host().RegisterFrame("DARevaz.Message", &page);
  int browsed = 0;
  // Gets the form in place of a modal run and returns at once, so MoreClicked comes back here. The
  // cast relies on the browse window being the only form run in this test.
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& browse = static_cast<TfrmBrowseForm&>(form);
    EXPECT_NE(browse.hostedForm(), nullptr);
    ++browsed;
    return 0;
  });
  ShowMessageToast("#MORE 五条新消息", "", {});
  TfrmMessage* toast = toastWithText("五条新消息");
  ASSERT_NE(toast, nullptr);
  toast->MoreClicked();
  EXPECT_EQ(browsed, 1);
}

}  // namespace
}  // namespace shell
