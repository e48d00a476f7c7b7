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
  // Needs the application object (the menu is a widget).
  TMainWindowService();
  ~TMainWindowService();

  int32_t AddImage(const QImage& bitmap, platform::TColor maskColour) override;
  platform::ActionList* GetActionList() override { return &actions_; }
  platform::ImageList* GetImageList() override { return &images_; }
  QMenuBar* GetMainMenu() override { return menu_.get(); }

 private:
  platform::ActionList actions_;
  platform::ImageList images_;
  std::unique_ptr<QMenuBar> menu_;
};

}  // namespace shell
