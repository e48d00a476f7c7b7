#pragma once
// The shared actions of the main window, the pictures of their buttons and a
// main menu that nothing shows.
#include "platform/window/action_list.h"
#include "platform/window/image_list.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/main_window_service.h"

#include <memory>

class QMenuBar;

namespace shell {

class TMainWindowService : public rt::Implements<rt::TInterfaceModule, rt::IMainWindowService> {
 public:
  TMainWindowService();
  ~TMainWindowService();

  int32_t AddImage(const QImage& bitmap, platform::TColor maskColour) override;
  platform::ActionList* GetActionList() override { return &actions_; }
  platform::ImageList* GetImageList() override { return &images_; }
  // Made on first use (it needs the application object): a menu bar sets up
  // the desktop's menu service, which a start without a menu need not wait for.
  QMenuBar* GetMainMenu() override;

 private:
  platform::ActionList actions_;
  platform::ImageList images_;
  std::unique_ptr<QMenuBar> menu_;
};

}  // namespace shell
