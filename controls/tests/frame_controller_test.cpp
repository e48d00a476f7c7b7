/*
 * Attaches small Qt widgets to a TKxFrameController and checks which property setters it calls, in
 * what order and when. The recording widget writes each call down as text such as "FlatButtons=1",
 * so a test clears that log, drives the controller and compares what came in. The tests run from
 * the first hand-over through single changes, loading and nested update locks to copying, deleted
 * controls and controls that lack a property.
 */
#include "controls/frame_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/testing/widget_harness.h"

namespace {

// Logs every setter the controller calls, by property name.
class LoggingControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool ParentColor READ no WRITE setParentColor)
  Q_PROPERTY(uint Color READ none WRITE setColor)
  Q_PROPERTY(uint DisabledColor READ none WRITE setDisabledColor)
  Q_PROPERTY(uint FocusColor READ none WRITE setFocusColor)
  Q_PROPERTY(uint FlatButtonColor READ none WRITE setFlatButtonColor)
  Q_PROPERTY(bool FlatButtons READ no WRITE setFlatButtons)
  Q_PROPERTY(uint FrameColor READ none WRITE setFrameColor)
  Q_PROPERTY(uint FrameHotColor READ none WRITE setFrameHotColor)
  Q_PROPERTY(bool FrameHotTrack READ no WRITE setFrameHotTrack)
  Q_PROPERTY(TSides FrameSides READ noSides WRITE setFrameSides)

 public:
  // Entries stay in call order until a test clears them, which it must do after AddControl, since
  // that alone writes ten.
  std::vector<std::string> log;
  // The getters are constants because Qt wants a READ function for each property; they do not
  // reflect what was written.
  bool no() const { return false; }
  uint none() const { return 0; }
  TSides noSides() const { return {}; }
  void setParentColor(bool v) { add("ParentColor", v); }
  void setColor(uint v) { add("Color", v); }
  void setDisabledColor(uint v) { add("DisabledColor", v); }
  void setFocusColor(uint v) { add("FocusColor", v); }
  void setFlatButtonColor(uint v) { add("FlatButtonColor", v); }
  void setFlatButtons(bool v) { add("FlatButtons", v); }
  void setFrameColor(uint v) { add("FrameColor", v); }
  void setFrameHotColor(uint v) { add("FrameHotColor", v); }
  void setFrameHotTrack(bool v) { add("FrameHotTrack", v); }
  void setFrameSides(TSides v) { add("FrameSides", v.bits); }

 private:
  // Booleans arrive as 0 or 1 and side sets as their bit mask, so {sdTop} becomes "FrameSides=2"
  // and all four sides "FrameSides=15".
  void add(const char* name, unsigned value) { log.push_back(std::string(name) + "=" + std::to_string(value)); }
};

// No "FlatButtons", and a "FrameSides" that is not a set of sides.
class PlainControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(uint Color READ color WRITE setColor)
  Q_PROPERTY(int FrameSides READ frameSides WRITE setFrameSides)

 public:
  uint color() const { return color_; }
  void setColor(uint v) { color_ = v; }
  int frameSides() const { return sides_; }
  void setFrameSides(int v) { sides_ = v; }
  uint color_ = 0;
  // A mask of sides runs from 0 to 15, so -1 can only survive if the controller never wrote here.
  int sides_ = -1;
};

using Log = std::vector<std::string>;

// Qt needs its application object before the first widget, and a and b are built before SetUp
// runs, so it has to exist once the base classes are constructed. The controller is declared first
// and therefore destroyed last.
class FrameControllerTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  void SetUp() override { platform::testing::ensureGuiApplication(); }
  TKxFrameController controller;
  LoggingControl a, b;
};

TEST_F(FrameControllerTest, AddHandsOverEverythingInOrderOnce) {
  controller.AddControl(&a);
  // Adding the same control twice neither counts it twice nor repeats the hand-over.
  controller.AddControl(&a);
  EXPECT_EQ(controller.controlCount(), 1);
  // These are the controller's defaults. 4278190085 is 0xFF000005, the symbolic clWindow, which is
  // passed on without being resolved to RGB.
  const Log want = {"ParentColor=0",        "Color=4278190085",         "DisabledColor=4278190095",
                    "FocusColor=4278190085", "FlatButtonColor=4278190095", "FlatButtons=1",
                    "FrameColor=4278190096", "FrameHotColor=4278190096", "FrameHotTrack=0",
                    "FrameSides=15"};
  EXPECT_EQ(a.log, want);
}

TEST_F(FrameControllerTest, SettersHandOutOnlyWhatChanged) {
  controller.AddControl(&a);
  a.log.clear();
  controller.setColor(0xFFFFFF);
  EXPECT_EQ(controller.focusColor(), 0xFFFFFFu) << "focus colour followed the old colour";
  controller.setColor(0xFFFFFF);
  controller.setParentColor(true);
  controller.setParentColor(false);
  controller.setFrameHotTrack(true);
  // The repeated setColor logs nothing. ParentColor=0 brings Color with it, so a control that
  // stops using its parent's colour gets its own back. Hot tracking adds no FrameSides here
  // because all sides were already set.
  EXPECT_EQ(a.log, (Log{"Color=16777215", "ParentColor=1", "ParentColor=0", "Color=16777215", "FrameHotTrack=1"}));

  // Narrow the sides first, otherwise the reset to all sides would not show.
  controller.setFrameSides({sdBottom});
  controller.setFrameHotTrack(false);
  controller.setFrameHotTrack(true);
  EXPECT_EQ(controller.frameSides(), TSides::all()) << "hot tracking frames all sides";
}

TEST_F(FrameControllerTest, WhileLoadingHotTrackLeavesTheSidesAndLoadedHandsOut) {
  controller.AddControl(&a);
  controller.setLoading(true);
  controller.setFrameSides({sdTop});
  controller.setFrameHotTrack(true);
  EXPECT_EQ(controller.frameSides(), TSides{sdTop});
  a.log.clear();
  controller.Loaded();
  // Loaded hands out the full set, not just the two properties set while loading.
  ASSERT_EQ(a.log.size(), 10u);
  EXPECT_EQ(a.log.back(), "FrameSides=2");
}

TEST_F(FrameControllerTest, ChangeSidesOffKeepsTheControlsSides) {
  controller.setChangeSides(false);
  controller.AddControl(&a);
  // The controller remembers the new sides although it withholds them; switching ChangeSides on
  // later delivers exactly this value and nothing else.
  controller.setFrameSides({sdTop});
  controller.PushAll();
  for (const std::string& entry : a.log) EXPECT_EQ(entry.rfind("FrameSides", 0), std::string::npos) << entry;
  a.log.clear();
  controller.setChangeSides(true);
  EXPECT_EQ(a.log, Log{"FrameSides=2"});
}

TEST_F(FrameControllerTest, UpdateLockHoldsChangesUntilTheLastEnd) {
  controller.AddControl(&a);
  a.log.clear();
  controller.BeginSettingsChange();
  // Locks nest, so the first EndSettingsChange below must still hand out nothing.
  controller.BeginSettingsChange();
  controller.setFrameColor(0x123456);
  controller.setDisabledColor(0x654321);
  controller.AddControl(&b);
  EXPECT_TRUE(a.log.empty());
  EXPECT_EQ(b.log.size(), 10u) << "a control added under the lock still gets everything";
  controller.EndSettingsChange();
  EXPECT_TRUE(a.log.empty());
  controller.EndSettingsChange();
  // The last end sends all ten properties, although only two changed. Index 6 is FrameColor's
  // place in the hand-over order, and 0x123456 is 1193046.
  EXPECT_EQ(a.log.size(), 10u);
  EXPECT_EQ(a.log[6], "FrameColor=1193046");

  a.log.clear();
  controller.EndSettingsChange();
  EXPECT_EQ(a.log.size(), 10u) << "an extra end hands out again";
  controller.setFrameHotColor(1);
  // One more entry, 10 + 1, proves that the unmatched end did not push the lock count below zero,
  // where changes would be held back or miscounted.
  EXPECT_EQ(a.log.size(), 11u) << "and leaves the count at zero";
}

TEST_F(FrameControllerTest, ControlsWithoutAPropertyArePassedOver) {
  PlainControl plain;
  controller.setFrameSides({sdLeft});
  controller.AddControl(&plain);
  EXPECT_EQ(plain.color_, platform::clWindow);
  // The int property shares the name FrameSides but not the type, so it is left alone while Color
  // still arrives.
  EXPECT_EQ(plain.sides_, -1);
  controller.setColor(0x00FF00);
  EXPECT_EQ(plain.color_, 0x00FF00u);
}

TEST_F(FrameControllerTest, AssignCopiesUnderOneHandOutAndDestroyedControlsAreSkipped) {
  auto* doomed = new LoggingControl;
  controller.AddControl(&a);
  controller.AddControl(doomed);
  // The control dies while still registered, so the hand-out in Assign must not touch it.
  delete doomed;
  a.log.clear();
  TKxFrameController source;
  source.setFrameColor(0x111111);
  source.setChangeSides(false);
  controller.Assign(source);
  EXPECT_EQ(a.log.size(), 10u);
  // ChangeSides is not copied from the source. Because it stays on, the ten entries above include
  // FrameSides.
  EXPECT_TRUE(controller.changeSides());
  EXPECT_EQ(controller.frameColor(), 0x111111u);
}

}  // namespace

#include "frame_controller_test.moc"
