/*
 * Plays the desktop's beep unless a replacement function is installed; both functions share one
 * function-local static holding that replacement.
 */
#include "platform/gui/beep.h"

#include <QApplication>

namespace platform {
namespace {
std::function<void()>& hook() {
  static std::function<void()> installed;
  return installed;
}
}  // namespace

void beep() {
  if (hook()) {
    hook()();
  } else {
    QApplication::beep();
  }
}

void setBeepHook(std::function<void()> replacement) { hook() = std::move(replacement); }

}  // namespace platform
