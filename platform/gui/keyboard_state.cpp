/*
 * Asks the X server through XKB for the core keyboard's modifiers on each call and stores nothing;
 * a missing display or a failed request becomes an empty optional or false.
 */
#include "platform/gui/keyboard_state.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace platform {

namespace {

Display* x11Display() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

std::optional<XkbStateRec> keyboardState() {
  Display* display = x11Display();
  if (!display) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return state;
}

}  // namespace

std::optional<bool> capsLockOn() {
  // Only locked modifiers count here, while shiftHeld() reads the effective set, in which a held
  // key shows.
  if (const std::optional<XkbStateRec> state = keyboardState()) return (state->locked_mods & LockMask) != 0;
  return std::nullopt;
}

std::optional<bool> shiftHeld() {
  if (const std::optional<XkbStateRec> state = keyboardState()) return (state->mods & ShiftMask) != 0;
  return std::nullopt;
}

bool setCapsLock(bool on) {
  Display* display = x11Display();
  // The mask limits the change to Lock, so other locked modifiers such as Num Lock stay as they
  // are.
  if (!display || !XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0)) return false;
  XFlush(display);
  return true;
}

}  // namespace platform
