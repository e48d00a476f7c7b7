#include "shell/core/main_window_service.h"

#include <QMenuBar>

namespace shell {

TMainWindowService::TMainWindowService() : menu_(std::make_unique<QMenuBar>()) { actions_.images = &images_; }

TMainWindowService::~TMainWindowService() = default;

int32_t TMainWindowService::AddImage(const QImage& bitmap, platform::TColor maskColour) {
  return images_.addMasked(bitmap, maskColour);
}

}  // namespace shell
