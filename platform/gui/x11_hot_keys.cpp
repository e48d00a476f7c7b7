/*
 * Registers system-wide hot keys by grabbing them on the X11 root window. A virtual key is turned
 * into a keysym, the keysym into a keycode of the current keyboard, and that keycode is grabbed
 * together with its modifiers. The presses come back as native events through a filter on the
 * application, which compares them with the registered keys and runs the matching callback. The
 * connection is borrowed from Qt and is not closed here.
 */
#include "platform/gui/x11_hot_keys.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/problem_report.h"
#include "platform/gui/virtual_keys.h"
#include "platform/gui/x11_display.h"

namespace platform {

// Letters give the lower-case keysym, the symbol a key carries without Shift: 'A' (0x41) becomes
// 0x61. The function and keypad keys run in parallel in both numberings, so F4 is 0xFFBE + 3 =
// 0xFFC1. 0 means there is no keysym for the code.
uint32_t keysymFromVirtualKey(uint16_t vk) {
  if (vk >= 'A' && vk <= 'Z') return vk - 'A' + 'a';
  if (vk >= '0' && vk <= '9') return vk;
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return 0xFFBE + (vk - VK_F1);              // XK_F1 ...
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return 0xFFB0 + (vk - VK_NUMPAD0);  // XK_KP_0 ...
  switch (vk) {
    case VK_BACK: return 0xFF08;
    case VK_TAB: return 0xFF09;
    case VK_RETURN: return 0xFF0D;
    case 0x13: return 0xFF13;  // Pause
    case VK_ESCAPE: return 0xFF1B;
    case VK_SPACE: return 0x20;
    case VK_PRIOR: return 0xFF55;
    case VK_NEXT: return 0xFF56;
    case VK_END: return 0xFF57;
    case VK_HOME: return 0xFF50;
    case VK_LEFT: return 0xFF51;
    case VK_UP: return 0xFF52;
    case VK_RIGHT: return 0xFF53;
    case VK_DOWN: return 0xFF54;
    case 0x2C: return 0xFF61;  // Print Screen
    case VK_INSERT: return 0xFF63;
    case VK_DELETE: return 0xFFFF;
    case 0x91: return 0xFF14;  // Scroll Lock
    default: return 0;
  }
}

namespace {

constexpr uint16_t kNumLock = XCB_MOD_MASK_2, kCapsLock = XCB_MOD_MASK_LOCK;
// X matches a grab against the exact modifier state, locks included. Each hot key is therefore
// grabbed four times, or it would go dead as soon as Num Lock or Caps Lock is on.
constexpr uint16_t kLockVariants[] = {0, kNumLock, kCapsLock, kNumLock | kCapsLock};

// Mod1 stands for Alt, as in the usual X modifier mapping. Bits other than these three are
// ignored.
uint16_t xModifiers(uint8_t modifiers) {
  uint16_t mask = 0;
  if (modifiers & hkAlt) mask |= XCB_MOD_MASK_1;
  if (modifiers & hkControl) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & hkShift) mask |= XCB_MOD_MASK_SHIFT;
  return mask;
}

class X11HotKeys final : public GlobalHotKeys, public QAbstractNativeEventFilter {
 public:
  explicit X11HotKeys(xcb_connection_t* connection) : connection_(connection) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  }
  ~X11HotKeys() override {
    // The application may already be gone when this object is destroyed.
    if (QCoreApplication::instance() && filtering_) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool registerHotKey(int id, uint8_t modifiers, uint16_t virtualKey, std::function<void()> pressed) override {
    // An id holds one key at a time, so the old grab goes first. If the new one then fails, the id
    // is left without a hot key.
    unregisterHotKey(id);
    const xcb_keycode_t keycode = keycodeOf(keysymFromVirtualKey(virtualKey));
    if (keycode == 0) {
      reportProblem("全局热键不可用: 按键" + std::to_string(virtualKey) + "在键盘上找不到");
      return false;
    }
    const uint16_t mask = xModifiers(modifiers);
    for (uint16_t variant : kLockVariants) {
      // The checked request waits for the server's answer, so a key held by another client shows
      // up here rather than later as a stray error event.
      xcb_generic_error_t* error = xcb_request_check(
          connection_, xcb_grab_key_checked(connection_, 1, root_, mask | variant, keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC));
      if (error) {
        free(error);
        // Takes back the variants grabbed before the failure. Releasing one that was not grabbed
        // has no effect in X.
        ungrab(keycode, mask);
        reportProblem("全局热键不可用: 已被其他程序占用");
        return false;
      }
    }
    keys_[id] = {keycode, mask, std::move(pressed)};
    // The filter is installed with the first successful registration and stays until destruction,
    // even when no keys are left.
    if (!filtering_) {
      QCoreApplication::instance()->installNativeEventFilter(this);
      filtering_ = true;
    }
    return true;
  }

  void unregisterHotKey(int id) override {
    auto it = keys_.find(id);
    if (it == keys_.end()) return;
    ungrab(it->second.keycode, it->second.mask);
    keys_.erase(it);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    // Drops the lock and mouse button bits, which the stored mask does not contain. Ctrl with Num
    // Lock on arrives as 0x14 and is compared as 0x04.
    const uint16_t held = key->state & (XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
    for (const auto& [id, hotKey] : keys_) {
      if (hotKey.keycode != key->detail || hotKey.mask != held) continue;
      const std::function<void()> pressed = hotKey.pressed;  // the call may unregister it
      pressed();
      // Returning true keeps Qt from handling the key press as well.
      return true;
    }
    return false;
  }

 private:
  struct HotKey {
    xcb_keycode_t keycode;
    uint16_t mask;
    std::function<void()> pressed;
  };

  void ungrab(xcb_keycode_t keycode, uint16_t mask) {
    for (uint16_t variant : kLockVariants) xcb_ungrab_key(connection_, keycode, root_, mask | variant);
    // xcb buffers requests, and without the flush the keys could stay grabbed until something else
    // is sent.
    xcb_flush(connection_);
  }

  // The first key whose keyboard mapping holds the symbol; 0 when none does.
  xcb_keycode_t keycodeOf(uint32_t keysym) {
    // Unused slots in the keyboard mapping hold 0, so searching for it would find some unrelated
    // key.
    if (keysym == 0) return 0;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    if (!mapping) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    // The symbols lie in one flat list, perKey for each keycode. With 7 per key and a lowest
    // keycode of 8, index 15 belongs to keycode 8 + 15 / 7 = 10.
    for (int i = 0; i < count * perKey && found == 0; ++i)
      if (symbols[i] == keysym) found = static_cast<xcb_keycode_t>(setup->min_keycode + i / perKey);
    // xcb replies are allocated with malloc and belong to the caller.
    free(mapping);
    return found;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  std::map<int, HotKey> keys_;
  bool filtering_ = false;
};

}  // namespace

// Gives null when the display is not X11, so callers have to check the result.
std::unique_ptr<GlobalHotKeys> makeX11HotKeys() {
  xcb_connection_t* connection = x11Connection();
  return connection ? std::make_unique<X11HotKeys>(connection) : nullptr;
}

}  // namespace platform
