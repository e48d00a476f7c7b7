/*
 * Holds the shared actions, their pictures and a menu bar built when first asked for.
 */
#include "shell/core/main_window_service.h"

#include <QMenuBar>

namespace shell {

// Ties the actions to the list that AddImage fills.
TMainWindowService::TMainWindowService() { actions_.images = &images_; }

TMainWindowService::~TMainWindowService() = default;

QMenuBar* TMainWindowService::GetMainMenu() {
  if (!menu_) menu_ = std::make_unique<QMenuBar>();
  return menu_.get();
}

int32_t TMainWindowService::AddImage(const QImage& bitmap, platform::TColor maskColour) {
  return images_.addMasked(bitmap, maskColour);
}

}  // namespace shell
