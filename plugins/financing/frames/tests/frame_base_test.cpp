/*
 * Checks how TFrameBase::Create makes and prepares a frame. An error in the constructor or in the
 * preparation has to reach the caller and leave no child under the owner; a frame that succeeds is
 * prepared once and keeps filling its parent.
 */
#include "plugins/financing/frames/frame_base.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "platform/gui/testing/widget_harness.h"

namespace loanwell {
namespace {

class CountingFrame : public TFrameBase {
 public:
  using TFrameBase::TFrameBase;
  int prepared = 0;

 protected:
  void InitFrame() override { ++prepared; }
};

class BrokenFrame : public TFrameBase {
 public:
  explicit BrokenFrame(QWidget* parent) : TFrameBase(parent) { throw std::runtime_error("no resources"); }

 protected:
  // Reached only if preparation went on after the constructor had thrown.
  void InitFrame() override { ADD_FAILURE() << "a half-made frame was prepared"; }
};

class FailingFrame : public CountingFrame {
 public:
  using CountingFrame::CountingFrame;

 protected:
  void InitFrame() override { throw std::runtime_error("no dictionary"); }
};

TEST(FrameBase, AFrameThatCannotBeMadeReportsItAndLeavesNothingBehind) {
  platform::testing::ensureGuiApplication();
  QWidget owner;
  EXPECT_THROW(TFrameBase::Create<BrokenFrame>(&owner, 1), std::runtime_error);
  EXPECT_THROW(TFrameBase::Create<FailingFrame>(&owner, 1), std::runtime_error);
  // The second frame was fully constructed when its preparation threw, so here Create itself has
  // to remove it from the owner.
  EXPECT_TRUE(owner.findChildren<TFrameBase*>().isEmpty());
}

TEST(FrameBase, IsPreparedOnceAndFillsAPlainParent) {
  platform::testing::ensureGuiApplication();
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  auto* frame = TFrameBase::Create<CountingFrame>(&owner, 3);
  EXPECT_TRUE(frame->Created());
  EXPECT_EQ(frame->FrameID(), 3);
  // Create has prepared the frame already, so the count must stay at 1.
  frame->PrepareFrame();
  EXPECT_EQ(frame->prepared, 1);
  EXPECT_FALSE(frame->isHidden());
  EXPECT_EQ(frame->geometry(), QRect(0, 0, 300, 200));
  owner.resize(420, 240);
  EXPECT_EQ(frame->geometry(), QRect(0, 0, 420, 240));
}

}  // namespace
}  // namespace loanwell
