/*
 * Exercises the dialog and window bases through small derived forms, under a replaced work area
 * and, where timing or colours matter, a manual clock or a test skin. Most tests create a form
 * with TfrmBase::Create, so InitForm has run before the first check, and show it only when the
 * behaviour depends on showing. They cover the title strip, maximising, keys, modal results,
 * skinning, and the difference in lifetime between dialogs and windows.
 */
#include "plugins/financing/forms/dialog_form_base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <map>

#include "platform/core/clock.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/work_area.h"
#include "plugins/financing/frames/tests/frame_host.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/skin_service.h"
#include "runtime/contract/system_config.h"
#include "shell/core/skin_service.h"

namespace loanwell {
namespace {

// Where a key pressed in the form arrives: its focused control, else the form.
QWidget* keyTarget(QWidget& form) {
  // The focused widget may belong to another window or be missing, hence the comparison with the
  // form's own window.
  QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == &form ? focused : &form;
}

class ApplyDialog : public TfrmDialogFormBase {
 public:
  // The blanks around the title are there to be trimmed. Title, size and icons are set in the
  // constructor because InitForm reads them right after it.
  explicit ApplyDialog(TBorderIcons icons = biSystemMenu | biMinimize | biMaximize) {
    setWindowTitle(QStringLiteral("  仓单融资申请 "));
    resize(420, 300);
    SetBorderIcons(icons);
  }
};

class DialogForm : public testing::FrameHost {
 protected:
  // The origin is off (0, 0), so bounds that ignore the work area's corner fail the checks.
  DialogForm() : workArea_(QRect(120, 40, 900, 640)) {}

  void doubleClickTitle(TfrmContainerBase& form) {
    // The point (100, 10) lies right of the icon, which ends at 20, and well left of the buttons
    // of a 420 wide dialog.
    QTest::mouseDClick(form.pnlDummyTitle, Qt::LeftButton, {}, QPoint(100, 10));
  }

  platform::ScopedWorkArea workArea_;
};

TEST_F(DialogForm, DrawsItsOwnTitleWithTheCaptionBehindFourBlanks) {
  // InitForm reads the setting once, so it must be set before the form is created; the second half
  // needs a new dialog for the same reason.
  host.service().GetSystemConfig()->VisibleIcon = false;
  auto dialog = TfrmBase::Create<ApplyDialog>();
  EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(dialog->pnlDummyTitle->isHidden());
  EXPECT_EQ(dialog->pnlDummyTitle->caption(), "    仓单融资申请");
  EXPECT_TRUE(dialog->img_AppIcon->isHidden());
  EXPECT_FALSE(dialog->bt_Max2->isHidden());
  EXPECT_TRUE(dialog->bt_Max->isHidden());
  // Centred in the work area, whose origin is not the screen's corner.
  EXPECT_EQ(dialog->pos(), QPoint(120 + (900 - 420) / 2, 40 + (640 - 300) / 2));

  host.service().GetSystemConfig()->VisibleIcon = true;
  EXPECT_FALSE(TfrmBase::Create<ApplyDialog>()->img_AppIcon->isHidden());
}

TEST_F(DialogForm, MaximisesToTheWorkAreaAndRestoresTheExactBounds) {
  auto dialog = TfrmBase::Create<ApplyDialog>();
  dialog->show();
  // Bounds away from the centred ones, so the restore proves that the geometry before the maximise
  // was kept, not the one from InitForm.
  dialog->setGeometry(300, 200, 420, 300);
  doubleClickTitle(*dialog);
  EXPECT_TRUE(dialog->Maximized());
  EXPECT_EQ(dialog->geometry(), QRect(120, 40, 900, 640));
  EXPECT_FALSE(dialog->bt_Max->isHidden());
  EXPECT_TRUE(dialog->bt_Max2->isHidden());
  // The button's 18 pixels and a margin of 3 reach the right edge, so the strip was laid out again
  // at the new width.
  EXPECT_EQ(dialog->bt_Close->x() + 18 + 3, dialog->pnlDummyTitle->width());

  dialog->bt_Max->OnClick();
  EXPECT_FALSE(dialog->Maximized());
  EXPECT_EQ(dialog->geometry(), QRect(300, 200, 420, 300));
  EXPECT_TRUE(dialog->bt_Max->isHidden());
}

TEST_F(DialogForm, WithoutTheMaximiseIconNeitherButtonsNorDoubleClickMaximise) {
  // With the maximise bit missing, ToggleMaximized returns before it changes anything.
  auto dialog = TfrmBase::Create<ApplyDialog>(TfrmContainerBase::biSystemMenu);
  dialog->show();
  const QRect before = dialog->geometry();
  doubleClickTitle(*dialog);
  EXPECT_FALSE(dialog->Maximized());
  EXPECT_EQ(dialog->geometry(), before);
  EXPECT_TRUE(dialog->bt_Max->isHidden());
  EXPECT_TRUE(dialog->bt_Max2->isHidden());
}

TEST_F(DialogForm, ThePressOnTheTitleMovesNothingWhileMaximisedOrRightAfterAToggle) {
  // A clock moved by hand makes the 200 ms guard exact, with no waiting.
  platform::ManualClock clock(10000);
  platform::ScopedClock scoped(clock);
  auto dialog = TfrmBase::Create<ApplyDialog>();
  EXPECT_TRUE(dialog->TitleMoves());
  dialog->ToggleMaximized();
  // Far beyond the guard time, so only the maximised state can still refuse the move.
  clock.advance(5000);
  EXPECT_FALSE(dialog->TitleMoves());
  dialog->ToggleMaximized();
  // One tick short of the guard; the single tick added next reaches 200 and allows the move.
  clock.advance(199);
  EXPECT_FALSE(dialog->TitleMoves());
  clock.advance(1);
  EXPECT_TRUE(dialog->TitleMoves());
}

TEST_F(DialogForm, EscapeClosesADialogWhichStaysWithItsCaller) {
  auto dialog = TfrmBase::Create<ApplyDialog>();
  // A QPointer turns null when its object is destroyed, which shows whether closing freed the
  // dialog.
  QPointer<ApplyDialog> watched = dialog.get();
  dialog->show();
  QTest::keyClick(keyTarget(*dialog), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  // Delete-on-close goes through a deferred delete, so pending ones are delivered here before
  // checking that the dialog survived.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched);
}

TEST_F(DialogForm, OkAndCancelEndTheModalRunWithTheirResults) {
  for (const auto& [button, result] : {std::pair{"btnOk", platform::mrOk}, std::pair{"btnCancel", platform::mrCancel}}) {
    SCOPED_TRACE(button);
    auto dialog = TfrmBase::Create<ApplyDialog>();
    // Stands in for the modal loop: it clicks the button by its object name and reports the result
    // the click left on the form.
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      form.findChild<TKxBitBtn*>(QString::fromLatin1(button))->click();
      return form.modalResult();
    });
    EXPECT_EQ(platform::runModal(*dialog), result);
  }
  auto dialog = TfrmBase::Create<ApplyDialog>();
  dialog->show();
  // The buttons are placed on the panel's resize event, so pending events must be handled before
  // their positions are read.
  QApplication::processEvents();
  // Cancel's width of 75 and the gap of 8 reach the panel's right edge.
  EXPECT_EQ(dialog->btnCancel->x() + 75 + 8, dialog->PnlBottom->width());
  EXPECT_LT(dialog->btnOk->x(), dialog->btnCancel->x());
}

TEST_F(DialogForm, TakesTheSkinsColoursAndKeepsItsOwnWhereTheSkinHasNone) {
  platform::testing::TempFolder skins;
  // The scheme names only two colours, each in a different notation, so every other one has to
  // fall back.
  platform::testing::writeBytes(skins / "Skin.xml",
                                "<Skins><scheme id=\"default\">"
                                "<color id=\"form.title.panel.start\" value=\"$00FF8000\"/>"
                                "<color id=\"form.bk.panel\" rgb=\"10,20,30\"/>"
                                "</scheme></Skins>");
  shell::TSkinService skin(skins.path().string() + "/", nullptr);
  SharedHost().Skin = &skin;
  auto dialog = TfrmBase::Create<ApplyDialog>();
  // "$00FF8000" is read as the number 0xFF8000, while the rgb attribute gives three decimal parts.
  EXPECT_EQ(dialog->pnlDummyTitle->gradientColorStart(), platform::TColor(0xFF8000));
  EXPECT_EQ(dialog->pl_Container->color(), platform::rgb(10, 20, 30));
  // From here on the colours are absent from the scheme: gradient stop and border keep what the
  // constructor set, and the title's font keeps its default colour.
  EXPECT_EQ(dialog->pnlDummyTitle->gradientColorStop(), platform::TColor(12698049));
  EXPECT_EQ(dialog->pl_Container->borderColor(), platform::clWhite);
  EXPECT_EQ(dialog->pnlDummyTitle->textFont().color, platform::CanvasFont{}.color);
  dialog->resize(480, 320);
  dialog->show();
  QApplication::processEvents();
  platform::testing::writeSnapshot(platform::testing::render(*dialog), "apply_dialog");
}

// Counts the skin passes over each form; keeps no colours.
class CountingSkin : public rt::Implements<rt::TInterfaceModule, rt::ISkinService> {
 public:
  void ApplySkin(QWidget* control, int32_t) override { ++passes[control]; }
  // Handing the default back makes every colour look missing, so only the number of passes
  // matters.
  platform::TColor GetColor(const std::string&, platform::TColor defaultColour) override { return defaultColour; }
  std::map<QWidget*, int> passes;
};

class ActivatedDialog : public ApplyDialog {
 public:
  int activated = 0;

 protected:
  void ActivateForm() override { ++activated; }
};

TEST_F(DialogForm, IsSkinnedAgainOnceItsTitleIsUpAndGivesUpTheTitlesHeightOnce) {
  CountingSkin skin;
  SharedHost().Skin = &skin;
  auto dialog = TfrmBase::Create<ActivatedDialog>();
  // One pass comes from the container's InitForm and one from the dialog's own.
  EXPECT_EQ(skin.passes[dialog.get()], 2);
  dialog->show();
  // 300 less the strip's 22 gives 278; the refresh below runs ShowForm again and must not take
  // another 22.
  EXPECT_EQ(dialog->height(), 300 - TfrmContainerBase::kTitleHeight);
  dialog->RefreshForm();
  EXPECT_EQ(dialog->height(), 300 - TfrmContainerBase::kTitleHeight);

  QApplication::processEvents();
  dialog->activated = 0;  // what the platform did on show does not count
  // Sent directly, so the test does not depend on the window system really activating the form.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(dialog.get(), &activate);
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(dialog.get(), &focus);
  // One call comes from the activation event and one from the focus event.
  EXPECT_EQ(dialog->activated, 2);
  SharedHost().Skin = nullptr;
}

// A window of the plug-in: no dialog border, its own frame.
class Window : public TfrmContainerBase {
 public:
  Window() { setWindowTitle(QStringLiteral("查询")); }
};

TEST_F(DialogForm, AWindowKeepsEscapeSwallowsAltF4AndFreesItselfWhenClosed) {
  CountingSkin skin;
  SharedHost().Skin = &skin;
  // Released from the unique_ptr because a window deletes itself on close; keeping the owner would
  // free it twice.
  QPointer<Window> window = TfrmBase::Create<Window>().release();
  SharedHost().Skin = nullptr;
  // Without its own title the form gets the container's pass alone.
  EXPECT_EQ(skin.passes[window.data()], 1);
  window->resize(500, 300);
  window->show();
  // The height stays whole, since only forms with their own title give up the strip's height.
  EXPECT_EQ(window->height(), 300);
  EXPECT_TRUE(window->pnlDummyTitle->isHidden());
  QTest::keyClick(keyTarget(*window), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());

  int seen = 0;
  class KeyCounter : public QObject {
   public:
    explicit KeyCounter(int& seen) : seen_(seen) {}
    // Counts F4 presses and returns false, so the keys still reach the target.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) ++seen_;
      return false;
    }
    int& seen_;
  } counter(seen);
  QWidget* target = keyTarget(*window);
  // The counter sits on the key's target, so it counts only what the form's key preview lets
  // through.
  target->installEventFilter(&counter);
  QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(seen, 0);
  // Plain F4 must arrive, which shows that the zero above came from the Alt modifier and not from
  // a counter that sees nothing.
  QTest::keyClick(target, Qt::Key_F4);
  EXPECT_EQ(seen, 1);
  target->removeEventFilter(&counter);

  window->close();
  // No event loop is running here, so the deferred delete has to be delivered by hand before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace loanwell
