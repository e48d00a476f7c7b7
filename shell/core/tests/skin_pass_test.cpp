// The skin pass over a form holding one control of each kind it knows, and
// of kinds it must leave alone, with colours from a skin file.
#include <gtest/gtest.h>

#include <QSplitter>

#include "controls/bit_btn.h"
#include "controls/label_grid.h"
#include "controls/move_panel.h"
#include "controls/panel.h"
#include "platform/gui/form.h"
#include "platform/gui/testing/widget_harness.h"
#include "shell/core/tests/skinned_host.h"

// A module's own button class: matched through its ancestor's name.
class TModuleBitBtn : public TKxBitBtn {
  Q_OBJECT
 public:
  using TKxBitBtn::TKxBitBtn;
};

// The two-pane splitter of the platform, as forms of the financing plug-in use it.
class TRzSplitter : public QSplitter {
  Q_OBJECT
  Q_PROPERTY(int SelectedPane MEMBER selectedPane)
 public:
  using QSplitter::QSplitter;
  // No pane has index -1, so the 1 found after the pass must have been written by it.
  int selectedPane = -1;
};

namespace shell {
namespace {

using platform::testing::pixelAt;

const char* const kSkin = R"(<?xml version="1.0"?>
<skins><scheme id="default">
  <color id="common.kxbutton.start" rgb="255,255,0"/>
  <color id="common.kxbutton.stop" rgb="255,200,0"/>
  <color id="common.kxbutton.frame" rgb="200,0,0"/>
  <color id="common.kxbutton.hotframe" value="clLime"/>
  <style id="common.kxbutton.height" value="30"/>
  <color id="common.labelgrid.normal" value="$00EEEEEE"/>
  <color id="common.labelgrid.disabled" value="$00DDDDDD"/>
  <color id="common.labelgrid.focus" value="$00CCCCCC"/>
  <color id="common.labelgrid.frame" value="$00BBBBBB"/>
</scheme></skins>)";

// A TColor keeps blue in its high byte and red in its low byte, so the skin's rgb 255,255,0
// becomes 0x00FFFF and 200,0,0 becomes 0x0000C8.
constexpr platform::TColor kSkinFace = 0x00FFFF, kSkinFrame = 0x0000C8;
// The face and frame pixels expected on buttons the pass has not touched.
constexpr platform::TColor kOwnFace = 0xFFFFFF, kOwnFrame = 0x808080;

// Bases are built before members, so WithGuiApplication is in place before form_ and its child
// widgets are created.
class SkinPassTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  SkinPassTest() {
    form_.resize(560, 200);
    form_.setColor(0xF0F0F0);
    direct_ = button(&form_, 10, 10);
    subclass_ = new TModuleBitBtn(&form_);
    subclass_->move(100, 10);
    plainButton_ = new TKxButton(&form_);
    plainButton_->move(190, 10);

    // The outer panel carries no tag, so the pass must go down through it to reach nested_, yet
    // stop at the tagged panel beside that button.
    auto* outer = new TKxPanel(&form_);
    outer->setGeometry(10, 60, 190, 60);
    nested_ = button(outer, 5, 5);
    auto* leftAlone = new TKxPanel(outer);
    // Tag 99 keeps the pass away from this panel's content: inTagged_ must still be 25 high
    // afterwards.
    leftAlone->setTag(99);
    leftAlone->setGeometry(95, 5, 90, 50);
    inTagged_ = button(leftAlone, 2, 2);

    auto* title = new TKxMovePanel(&form_);
    // Without alignment the panel stays where the next line puts it, clear of the other controls
    // whose pixels are read.
    title->setAlign(platform::TAlign::alNone);
    title->setGeometry(210, 60, 100, 40);
    inMovePanel_ = button(title, 5, 5);

    splitter_ = new TRzSplitter(&form_);
    splitter_->setGeometry(10, 130, 300, 60);
    // The first pane stays empty and the button goes into the second, so skinning it proves that
    // the pass reaches past pane 0.
    splitter_->addWidget(new QWidget);
    auto* second = new QWidget;
    splitter_->addWidget(second);
    inSecondPane_ = button(second, 5, 5);

    grid_ = new TKxLabelGrid(&form_);
    grid_->setGeometry(320, 130, 230, 28);
    grid_->setCaption("代码");
    grid_->SetValue("A01");
  }

  // The height of 25 is neither the skin's 30 nor the pass default of 23, so each test can tell
  // whether a button was resized.
  static TKxBitBtn* button(QWidget* parent, int x, int y) {
    auto* b = new TKxBitBtn(parent);
    b->setGeometry(x, y, 80, 25);
    b->setCaption("按钮");
    return b;
  }

  // Declared before form_ and so destroyed after it: the host and its skin outlive the controls.
  testing::SkinnedHost skinned_{kSkin};
  platform::Form form_;
  TKxBitBtn *direct_, *subclass_, *nested_, *inTagged_, *inMovePanel_, *inSecondPane_;
  TKxButton* plainButton_;
  TRzSplitter* splitter_;
  TKxLabelGrid* grid_;
};

TEST_F(SkinPassTest, SkinsWhatItKnowsAndLeavesTaggedControlsAlone) {
  // The pass runs before the form is shown and rendered, so the image already holds the new
  // heights and colours.
  skinned_.skin().ApplySkin(&form_, -1);
  form_.show();
  const QImage image = platform::testing::render(form_);
  platform::testing::writeSnapshot(image, "skin_pass");

  for (TKxBitBtn* skinned : {direct_, static_cast<TKxBitBtn*>(subclass_), nested_, inSecondPane_}) {
    // The x position tells the buttons apart in a failure message: 10 is direct_, 100 is subclass_
    // and 10 + 5 = 15 is nested_.
    SCOPED_TRACE(skinned->mapTo(&form_, QPoint()).x());
    EXPECT_EQ(skinned->height(), 30);
    EXPECT_TRUE(skinned->frameHotTrack());
    EXPECT_EQ(skinned->frameHotColor(), platform::clLime);
    // The skin's stop colour, rgb 255,200,0, with its bytes in TColor order.
    EXPECT_EQ(skinned->flatButtonColor(), 0x00C8FFu);
    const QPoint at = skinned->mapTo(&form_, QPoint());
    // This point lies just inside the top of the frame, where the start colour shows; the next one
    // is on the left edge, halfway down the 30 pixels.
    EXPECT_EQ(pixelAt(image, at.x() + 2, at.y() + 1), kSkinFace);
    EXPECT_EQ(pixelAt(image, at.x(), at.y() + 15), kSkinFrame);
  }
  // The casts give the list one element type, since plainButton_ is not a TKxBitBtn.
  for (TKxCustomButton* untouched : {static_cast<TKxCustomButton*>(inTagged_), static_cast<TKxCustomButton*>(inMovePanel_),
                                     static_cast<TKxCustomButton*>(plainButton_)}) {
    SCOPED_TRACE(untouched->mapTo(&form_, QPoint()).x());
    EXPECT_EQ(untouched->height(), 25);
    EXPECT_FALSE(untouched->frameHotTrack());
    const QPoint at = untouched->mapTo(&form_, QPoint());
    EXPECT_EQ(pixelAt(image, at.x() + 2, at.y() + 1), kOwnFace);
    EXPECT_EQ(pixelAt(image, at.x(), at.y() + 12), kOwnFrame);
  }
  EXPECT_EQ(splitter_->selectedPane, 1) << "left on the second pane";
  EXPECT_EQ(grid_->disabledColor(), 0xDDDDDDu);
  // The grid stands at 320,130, so this is its corner; two pixels further in lies the caption
  // cell, and 225 of its 230 pixels across lies the value cell.
  EXPECT_EQ(pixelAt(image, 320, 130), 0xBBBBBBu) << "frame";
  EXPECT_EQ(pixelAt(image, 322, 132), 0xCCCCCCu) << "caption cell";
  EXPECT_EQ(pixelAt(image, 320 + 225, 132), 0xEEEEEEu) << "value cell";
  EXPECT_TRUE(skinned_.skinErrors.empty());
}

TEST_F(SkinPassTest, WithoutASkinFileTheButtonsTakeThePassDefaults) {
  // This host writes no Skin.xml, and the pass below uses its skin instead of the fixture's, so
  // kSkin has no influence on the result.
  testing::SkinnedHost unskinned;
  unskinned.skin().ApplySkin(&form_, -1);
  EXPECT_EQ(direct_->color(), 0xFFFFFFu);
  EXPECT_EQ(direct_->flatButtonColor(), 0xC0C0C0u);
  EXPECT_EQ(direct_->frameColor(), 0x636363u);
  EXPECT_EQ(direct_->frameHotColor(), 0xFFB417u);
  // The pass sets a height even without a skin: the button started at 25.
  EXPECT_EQ(direct_->height(), 23);
  EXPECT_EQ(grid_->frameColor(), 0x808080u);
}

TEST_F(SkinPassTest, ABadValueIsLoggedAndTheDefaultStands) {
  // The scheme is found and only the colour name is unknown, so the failure comes from reading the
  // value.
  testing::SkinnedHost typo(R"(<skins><scheme id="default"><color id="common.kxbutton.frame" value="clReed"/></scheme></skins>)");
  typo.skin().ApplySkin(&form_, -1);
  EXPECT_EQ(direct_->frameColor(), 0x636363u);
  // The four are direct_, subclass_, nested_ and inSecondPane_. ASSERT stops the test here,
  // because the next line reads the first entry.
  ASSERT_EQ(typo.skinErrors.size(), 4u) << "one per skinned button";
  EXPECT_NE(typo.skinErrors[0].find("clReed"), std::string::npos);
}

}  // namespace
}  // namespace shell

#include "skin_pass_test.moc"
