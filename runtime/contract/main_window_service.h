#pragma once
// The shared actions, their pictures and the main menu of the main window.
#include <cstdint>

#include "platform/core/colour.h"
#include "runtime/contract/interface.h"

class QImage;
class QMenuBar;

namespace platform {
// Defined by the shell's window layer: the named actions and their pictures.
class ActionList;
class ImageList;
}  // namespace platform

namespace rt {

struct IMainWindowService : IInterface {
  static constexpr Guid IID = guid("{5200C061-8FF7-4006-9A96-4670D5B30DF0}");
  // Index of the new picture; maskColour is drawn transparent.
  virtual int32_t AddImage(const QImage& bitmap, platform::TColor maskColour) = 0;  // 3
  virtual platform::ActionList* GetActionList() = 0;                                // 4
  virtual platform::ImageList* GetImageList() = 0;                                  // 5
  virtual QMenuBar* GetMainMenu() = 0;                                              // 6
};

}  // namespace rt
