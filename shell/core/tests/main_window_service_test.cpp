/*
 * Checks that added pictures get running indexes in the image list shared with the action list,
 * and that an action leaves its list when its owner destroys it.
 */
#include "shell/core/main_window_service.h"

#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(MainWindowService, PicturesGetIndexesAndActionsStayWithTheirOwners) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  // Qt needs the application object before any widget exists, and the service hands out a menu.
  QApplication app(argc, argv);
  TMainWindowService service;

  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::white);
  EXPECT_EQ(service.AddImage(picture, platform::clWhite), 0);
  EXPECT_EQ(service.AddImage(picture, platform::clFuchsia), 1);
  EXPECT_EQ(service.GetActionList()->images, service.GetImageList());
  EXPECT_EQ(service.GetImageList()->count(), 2);
  EXPECT_TRUE(service.GetMainMenu()->actions().isEmpty());

  EXPECT_EQ(service.GetActionList()->find("LockScreen"), nullptr);  // empty list finds nothing
  {
    platform::Action lock;
    lock.Name = "LockScreen";
    service.GetActionList()->add(lock);
    // The list gives back the address of the owner's object, not a copy, and ignores case in the
    // name.
    EXPECT_EQ(service.GetActionList()->find("lockscreen"), &lock);
  }
  EXPECT_EQ(service.GetActionList()->count(), 0);  // the owner freed it
}

}  // namespace
}  // namespace shell
