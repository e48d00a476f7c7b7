// The module form base on screen: its title buttons, maximising in a work
// area away from the screen's corner, the move guard, edge resizing, the
// minimum size, the hooks in their order and the skin's colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>

#include <set>
#include <string>
#include <vector>

#include "controls/bit_btn.h"
#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/panel.h"
#include "platform/core/clock.h"
#include "platform/core/gbk.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/forms/module_form_base.h"

namespace shell {
namespace {

using platform::testing::pixelAt;

// A descendant that notes its hooks and which buttons of its title show.
class TRecordingForm : public Tfrm_ModuleFormBase {
 public:
  // The caption and icons are set here, before Create calls FormCreate, so the base's creation
  // steps already find them. The blanks around the caption give InitForm something to trim. The
  // log is held by reference and must outlive the form, since DestroyForm still writes to it.
  explicit TRecordingForm(std::vector<std::string>& log, TBorderIcons icons = biMaximize) : log_(log) {
    setWindowTitle(QStringLiteral("  记录窗口 "));
    setBorderIcons(icons);
    button = new TKxBitBtn(clientPanel());
    button->move(10, 10);
  }
  // Names each button by its x position, so two buttons on one spot give equal names. isHidden()
  // reads the button's own state and does not depend on whether the form is on screen.
  std::vector<std::string> visibleTitleButtons() const {
    std::vector<std::string> names;
    for (auto* b : titlePanel()->findChildren<TKxControlButton*>())
      if (!b->isHidden()) names.push_back(std::to_string(b->x()));
    return names;
  }
  TKxBitBtn* button;

 protected:
  friend class Tfrm_ModuleFormBase;
  void InitForm() override {
    // The base comes first because it writes the title that is logged next: 4 blanks and the
    // trimmed caption. With the blank after "InitForm" the log entry has 5 blanks in a row.
    Tfrm_ModuleFormBase::InitForm();
    log_.push_back("InitForm " + titleBarCaption());
  }
  // Logs the button's height because the skin sets it: the skin's value here proves that the skin
  // pass ran before this hook.
  void ShowForm() override { log_.push_back("ShowForm height " + std::to_string(button->height())); }
  void CloseForm() override { log_.push_back("CloseForm"); }
  void DestroyForm() override { log_.push_back("DestroyForm"); }

 private:
  std::vector<std::string>& log_;
};

class ModuleFormBaseTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // A panel at the top and one at the left: the work area starts at (50, 30).
  platform::ScopedWorkArea workArea_{QRect(50, 30, 1000, 700)};
  // Time moves only when a test advances this clock, so the 200 ms guard can be tested to the
  // millisecond.
  platform::ManualClock clock_{5000};
  platform::ScopedClock scopedClock_{clock_};
  std::vector<std::string> log_;
};

void doubleClick(QWidget* widget) { QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(100, 10)); }

// A press and a drag of 30 pixels right and 20 down on the widget.
void drag(QWidget* widget, QPoint from) {
  QTest::mousePress(widget, Qt::LeftButton, {}, from);
  platform::testing::dragTo(*widget, from + QPoint(30, 20));
  QTest::mouseRelease(widget, Qt::LeftButton, {}, from + QPoint(30, 20));
}

TEST_F(ModuleFormBaseTest, CentresMaximisesToTheWorkAreaAndRestores) {
  auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_);
  form->show();
  // Centred in the work area, not the screen: 50 + 535 / 2 = 317 and 30 + 448 / 2 = 254, where the
  // integer division drops the half pixel of 267.5.
  const QRect start(50 + (1000 - 465) / 2, 30 + (700 - 252) / 2, 465, 252);
  EXPECT_EQ(form->geometry(), start);
  EXPECT_EQ(form->savedBounds(), start);

  doubleClick(form->titlePanel());
  EXPECT_TRUE(form->isMaximized());
  EXPECT_EQ(form->geometry(), QRect(50, 30, 1000, 700));
  EXPECT_EQ(form->frame()->width(), 1000);

  // The clock has not moved since the first double click, so this also shows that the guard holds
  // back moves, not another toggle.
  doubleClick(form->titlePanel());
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->geometry(), start);
}

TEST_F(ModuleFormBaseTest, TheTitleDoesNotMoveTheWindowWhileMaximisedOrWithin200msOfAToggle) {
  auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_);
  form->show();
  EXPECT_TRUE(form->titleMoves());
  form->Maximize();
  // Well past the 200 ms, so only the maximised state can still stop the move.
  clock_.advance(1000);
  EXPECT_FALSE(form->titleMoves()) << "maximised";
  form->Restore();
  const QPoint restored = form->pos();
  // The restore was at 6000. At 6199 the title is still held, and the one millisecond added below
  // reaches 6200, where it moves again: the guard ends at exactly 200.
  clock_.advance(199);
  EXPECT_FALSE(form->titleMoves());
  drag(form->titlePanel(), QPoint(100, 10));
  EXPECT_EQ(form->pos(), restored);

  clock_.advance(1);
  EXPECT_TRUE(form->titleMoves());
  drag(form->titlePanel(), QPoint(100, 10));
  EXPECT_EQ(form->pos(), restored + QPoint(30, 20));
}

TEST_F(ModuleFormBaseTest, TheFrameResizesFromItsEdgesAndNeverBelowTheMinimum) {
  auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_);
  form->show();
  TKxContainer* frame = form->frame();
  const QRect before = form->geometry();

  platform::testing::dragTo(*frame, QPoint(1, 120));  // a move without a press only sets the cursor
  EXPECT_EQ(frame->cursor().shape(), Qt::SizeHorCursor);
  // The last pixel inside the frame, (464, 251), lies in both the right and the bottom band, hence
  // the diagonal cursor.
  QTest::mouseMove(frame, QPoint(before.width() - 1, before.height() - 1));
  EXPECT_EQ(frame->cursor().shape(), Qt::SizeFDiagCursor);

  // A press on the left band, then moves: the left edge follows, the right stays.
  QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(1, 120));
  platform::testing::dragTo(*frame, QPoint(1, 120));
  // From x = 1 to x = -39 is 40 pixels to the left, so the width grows from 465 to 505 while the
  // right edge, top and height stay.
  platform::testing::dragTo(*frame, QPoint(-39, 120));
  QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(-39, 120));
  EXPECT_EQ(form->geometry(), before.adjusted(-40, 0, 0, 0));

  form->resize(100, 100);
  EXPECT_EQ(form->size(), QSize(300, 200));
}

TEST_F(ModuleFormBaseTest, WithoutTheMaximiseIconNothingMaximisesOrResizes) {
  // biMinimize replaces the default biMaximize. Without that icon the double click, the direct
  // Maximize() call and the frame's resize bands must all do nothing.
  auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_, Tfrm_ModuleFormBase::biMinimize);
  form->show();
  const QRect before = form->geometry();
  doubleClick(form->titlePanel());
  form->Maximize();
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->geometry(), before);
  QTest::mouseMove(form->frame(), QPoint(1, 120));
  EXPECT_EQ(form->frame()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ModuleFormBaseTest, TitleButtonsFollowTheBorderIcons) {
  using F = Tfrm_ModuleFormBase;
  // Expected counts are one button for each of help, minimise and maximise, plus close.
  // biSystemMenu adds none, so it gives 1 just as 0 does.
  const struct {
    F::TBorderIcons icons;
    size_t shown;  // close always
  } cases[] = {
      {0, 1}, {F::biMaximize, 2}, {F::biMinimize, 2}, {F::biHelp, 2},
      {F::biHelp | F::biMinimize | F::biMaximize, 4}, {F::biSystemMenu, 1},
  };
  for (const auto& c : cases) {
    auto form = F::Create<TRecordingForm>(log_, c.icons);
    form->show();
    const auto shown = form->visibleTitleButtons();
    // The cast to int prints the icons as a number; a uint8_t would go to the stream as a
    // character.
    EXPECT_EQ(shown.size(), c.shown) << int(c.icons);
    // Side by side from the right edge, none on another.
    std::set<std::string> places(shown.begin(), shown.end());
    // A set drops duplicates, so it is smaller than the list when two buttons share an x position.
    EXPECT_EQ(places.size(), shown.size()) << int(c.icons);
  }
}

TEST_F(ModuleFormBaseTest, HooksRunInTheirOrderAndShowFormComesAfterTheSkinPass) {
  testing::SkinnedHost skinned(R"(<skins><scheme id="default"><style id="common.kxbutton.height" value="27"/></scheme></skins>)");
  {
    // The inner block ends the form's life before the log is checked, because DestroyForm is run
    // by the deleter.
    auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_);
    form->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc goes straight to the form and closes it, which logs CloseForm. The form object lives on
    // until the block ends.
    QApplication::sendEvent(form.get(), &escape);
    EXPECT_FALSE(form->isVisible()) << "Esc closes the window";
  }
  EXPECT_THAT(log_, ::testing::ElementsAre("InitForm     记录窗口", "ShowForm height 27", "CloseForm", "DestroyForm"));
}

// The application's title is the host's AppTitle, the main window's caption, not Qt's name of the program.
TEST_F(ModuleFormBaseTest, ABlankTitleShowsTheApplicationsTitle) {
  testing::SkinnedHost host;
  // The file is written in GBK and has to be there before LoadConfig, which takes AppTitle from
  // it.
  platform::testing::writeBytes(host.folder().path() / "Config.ini",
                                platform::toGbk("[System]\r\nAppTitle=现货交易系统\r\n"));
  host.host().LoadConfig();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Client"));
  auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_);
  // A blank and a tab: a text of nothing but white space counts as blank.
  form->SetTitle(" \t");
  EXPECT_EQ(form->title(), "现货交易系统");
  // SetTitle puts 3 blanks before the title, one fewer than the 4 that InitForm writes.
  EXPECT_EQ(form->titleBarCaption(), "   现货交易系统");
  form->SetTitle("连接状态");
  EXPECT_EQ(form->titleBarCaption(), "   连接状态");
  // The display name belongs to the whole process, so it is put back for the tests that follow.
  QGuiApplication::setApplicationDisplayName(QString());
}

TEST_F(ModuleFormBaseTest, TakesTheSkinsColours) {
  testing::SkinnedHost skinned(R"(<skins><scheme id="default">
    <color id="form.window.frame" rgb="0,0,160"/>
    <color id="form.title.panel.start" rgb="200,220,255"/>
    <color id="form.title.panel.stop" rgb="100,140,220"/>
    <color id="form.title.text" value="clWhite"/>
    <color id="form.bk.panel" rgb="250,245,230"/>
  </scheme></skins>)");
  auto form = Tfrm_ModuleFormBase::Create<TRecordingForm>(log_);
  form->SetTitle("皮肤");
  form->show();
  const QImage image = platform::testing::render(*form);
  platform::testing::writeSnapshot(image, "module_form_base_skinned");
  EXPECT_EQ(pixelAt(image, 0, 0), platform::rgb(0, 0, 160));
  EXPECT_EQ(pixelAt(image, 1, 100), platform::rgb(0, 0, 160));
  EXPECT_EQ(form->titlePanel()->gradientColorStart(), platform::rgb(200, 220, 255));
  EXPECT_EQ(form->titlePanel()->gradientColorStop(), platform::rgb(100, 140, 220));
  EXPECT_EQ(form->titlePanel()->textFont().color, platform::clWhite);
  // A point inside the client panel and clear of the button at (10, 10), so the panel's own colour
  // is read.
  EXPECT_EQ(pixelAt(image, 200, 150), platform::rgb(250, 245, 230));
}

}  // namespace
}  // namespace shell
