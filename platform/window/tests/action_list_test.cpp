/*
 * Checks action lists, actions and image lists through their public calls. The tests own the
 * actions and the lists only refer to them, so lookups are compared by address. Links and handlers
 * write into local variables, which show what ran and in what order.
 */
#include "platform/window/action_list.h"
#include "platform/window/image_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(ActionList, FindsTheFirstActionByNameIgnoringCase) {
  ActionList list;
  Action first, second, third;
  first.Name = "LockScreen";
  second.Name = "lockscreen";
  third.Name = "Params";
  list.add(first);
  list.add(second);
  list.add(third);
  EXPECT_EQ(list.find("LOCKSCREEN"), &first);
  EXPECT_EQ(list.find("params"), &third);
  EXPECT_EQ(list.find("ReLogin"), nullptr);
  EXPECT_EQ(list.at(2), &third);
  EXPECT_EQ(list.at(3), nullptr);
  EXPECT_EQ(list.at(-1), nullptr);
}

TEST(ActionList, ActionsAreNotOwnedAndLeaveTheirListWhenDestroyed) {
  auto list = std::make_unique<ActionList>();
  auto gone = std::make_unique<Action>();
  Action kept;
  gone->Name = "ReLogin";
  list->add(*gone);
  list->add(kept);
  // Destroying the action takes it out of the list, so kept moves from index 1 to 0.
  gone.reset();
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->at(0), &kept);

  ActionList other;
  other.add(kept);  // moving to another list leaves the first
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(kept.actionList(), &other);

  list.reset();
  Action stray;
  { ActionList shortLived; shortLived.add(stray); }
  EXPECT_EQ(stray.actionList(), nullptr);  // its destruction later touches no freed list
}

TEST(ActionList, ExecuteRunsTheHandlerWhenThereIsOne) {
  Action action;
  EXPECT_FALSE(action.execute());
  int runs = 0;
  action.OnExecute = [&] { ++runs; };
  EXPECT_TRUE(action.execute());
  EXPECT_EQ(runs, 1);
}

TEST(ActionList, ALinkRemovedWhileTheActionNotifiesIsNotCalled) {
  // A control that goes while another hears of the change must not hear of it.
  Action action;
  std::vector<std::string> heard;
  int gone = 0, self = 0;
  action.addChangeLink([&] {
    heard.push_back("first");
    // Captured by reference, because the id is only known once the later link has been added.
    action.removeChangeLink(gone);
  });
  gone = action.addChangeLink([&] { heard.push_back("gone"); });
  // The string lives in the closure itself, so reading it after the removal checks that the
  // running callback has not been destroyed.
  self = action.addChangeLink([&, name = std::string("self")] {
    action.removeChangeLink(self);
    heard.push_back(name);  // still runs to its end
  });
  action.changed();
  action.changed();
  // The first round gives "first" and "self", with "gone" removed before its turn. The second
  // gives only "first", whose repeated removal of the same id does nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "self", "first"}));
}

TEST(ImageList, MaskedAddAnswersIndexesAndClearsTheMaskColour) {
  ImageList list;
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 255));
  // One pixel differs from the mask colour and must come through unchanged.
  picture.setPixel(3, 4, qRgb(10, 20, 30));
  EXPECT_EQ(list.addMasked(picture, clFuchsia), 0);
  EXPECT_EQ(list.addMasked(picture, clNone), 1);
  // The pixels are never set, so only the index and the scaled size are checked for this picture.
  EXPECT_EQ(list.addMasked(QImage(32, 8, QImage::Format_RGB32), clBlack), 2);

  QImage masked = list.image(0);
  EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
  EXPECT_EQ(masked.pixel(3, 4), qRgb(10, 20, 30));
  EXPECT_EQ(qAlpha(list.image(1).pixel(0, 0)), 255);
  EXPECT_EQ(list.image(2).size(), QSize(16, 16));
  EXPECT_TRUE(list.image(3).isNull());
}

}  // namespace
}  // namespace platform
