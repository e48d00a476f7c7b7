#pragma once
// The lock screen's own pictures, shown when the Resource folder does not
// hold "Login_bk.jpg" or "Login_Btn.png": the window's background and the
// strip of its buttons (normal, hot and down cells).
#include <QImage>

namespace shell {

QImage LockScreenDesignBackground(int width, int height);
// Three cells of width by height, side by side.
QImage LockButtonDesignStrip(int width, int height);

}  // namespace shell
