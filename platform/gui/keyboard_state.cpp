#include "platform/gui/keyboard_state.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace platform {

std::optional<bool> capsLockOn() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return (state.locked_mods & LockMask) != 0;
}

}  // namespace platform
