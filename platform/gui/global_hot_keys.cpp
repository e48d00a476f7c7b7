/*
 * Chooses which hot keys callers get: those installed through setGlobalHotKeys, else the
 * display's. The latter are made at the first request that finds none installed, and that outcome
 * is kept for the rest of the run.
 */
#include "platform/gui/global_hot_keys.h"

#include <memory>

#include "platform/gui/x11_display.h"
#include "platform/gui/x11_hot_keys.h"

namespace platform {

namespace {

// Where the display offers no grab: every registration fails, and the log
// says why once.
class UnavailableHotKeys final : public GlobalHotKeys {
 public:
  bool registerHotKey(int, uint8_t, uint16_t, std::function<void()>) override {
    reportX11ServiceMissing("全局热键");
    return false;
  }
  void unregisterHotKey(int) override {}
};

GlobalHotKeys* installed = nullptr;

GlobalHotKeys& displayHotKeys() {
  static std::unique_ptr<GlobalHotKeys> hotKeys = [] {
    std::unique_ptr<GlobalHotKeys> x11 = makeX11HotKeys();
    // A null result is replaced by the refusing object, so displayHotKeys can always return a
    // reference.
    return x11 ? std::move(x11) : std::unique_ptr<GlobalHotKeys>(std::make_unique<UnavailableHotKeys>());
  }();
  return *hotKeys;
}

}  // namespace

GlobalHotKeys& globalHotKeys() { return installed ? *installed : displayHotKeys(); }

void setGlobalHotKeys(GlobalHotKeys* hotKeys) { installed = hotKeys; }

}  // namespace platform
