#pragma once
// Colours of the one skin, by dotted key, and the skin pass over a window.
#include <cstdint>
#include <string>

#include "platform/core/colour.h"
#include "runtime/contract/interface.h"

class QWidget;

namespace rt {

struct ISkinService : IInterface {
  static constexpr Guid IID = guid("{5CB51379-7B9C-4D14-B26B-02D83563BBDB}");
  // unused: callers pass -1 and the service ignores it.
  virtual void ApplySkin(QWidget* control, int32_t unused) = 0;                                     // 3
  virtual platform::TColor GetColor(const std::string& key, platform::TColor defaultColour) = 0;  // 4
};

}  // namespace rt
