/*
 * Reads modifier state from the X server and locks or releases Caps Lock there, after open() has
 * settled that both sides speak XKB; the only state kept here is the Shift latch.
 */
#include "platform/gui/xkb_modifier_keys.h"

#define explicit explicit_  // xkb.h names a member "explicit"
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace platform {

std::unique_ptr<XkbModifierKeys> XkbModifierKeys::open(xcb_connection_t* connection) {
  // This reply belongs to the connection's cache and is not freed, unlike the one below.
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
  if (!extension || !extension->present) return nullptr;
  // Qt has already asked for XKB on its connection; asking again is harmless.
  xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
      connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
  const bool supported = use && use->supported;
  std::free(use);
  if (!supported) return nullptr;
  return std::unique_ptr<XkbModifierKeys>(new XkbModifierKeys(connection));
}

unsigned XkbModifierKeys::modifiers() {
  xcb_xkb_get_state_reply_t* reply =
      xcb_xkb_get_state_reply(connection_, xcb_xkb_get_state(connection_, XCB_XKB_ID_USE_CORE_KBD), nullptr);
  const unsigned mods = reply ? reply->mods : 0;
  std::free(reply);
  return mods;
}

bool XkbModifierKeys::shiftDown() { return shiftLatched_ || (modifiers() & XCB_MOD_MASK_SHIFT); }

bool XkbModifierKeys::capsLockOn() { return modifiers() & XCB_MOD_MASK_LOCK; }

void XkbModifierKeys::toggleCapsLock() {
  // The mask limits the change to Caps Lock, so Num Lock stays as it is; 0 releases the lock.
  const uint8_t lock = capsLockOn() ? 0 : XCB_MOD_MASK_LOCK;
  xcb_xkb_latch_lock_state(connection_, XCB_XKB_ID_USE_CORE_KBD, XCB_MOD_MASK_LOCK, lock, 0, 0, 0, 0, 0);
  // No reply is awaited, so an unflushed request could linger in the output buffer.
  xcb_flush(connection_);
}

}  // namespace platform
