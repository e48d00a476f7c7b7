/*
 * Grabs and ungrabs the X keyboard through xcb and keeps the outcome in held_, so a repeated
 * take() or release() returns at once. take() waits for the server's answer and logs a refusal.
 * Trying again is left to the caller.
 */
#include "platform/gui/keyboard_grab.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <cstdlib>
#include <string>

#include "platform/core/problem_report.h"
#include "platform/gui/x11_display.h"

namespace platform {

namespace {

const char* grabStatusText(uint8_t status) {
  switch (status) {
    case XCB_GRAB_STATUS_ALREADY_GRABBED: return "另一程序已独占键盘";
    case XCB_GRAB_STATUS_INVALID_TIME: return "时间无效";
    case XCB_GRAB_STATUS_NOT_VIEWABLE: return "窗口尚未显示";
    case XCB_GRAB_STATUS_FROZEN: return "键盘被冻结";
    default: return "未知原因";
  }
}

}  // namespace

bool KeyboardGrab::take(QWidget& window) {
  if (held_) return true;
  xcb_connection_t* connection = x11Connection();
  if (!connection) {
    reportX11ServiceMissing("键盘独占");
    return false;
  }
  // Owner events: keys meant for the program's own windows still go to them.
  const xcb_grab_keyboard_cookie_t cookie =
      xcb_grab_keyboard(connection, 1, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME,
                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(connection, cookie, nullptr);
  // A missing reply counts as frozen, so a failed request ends as a reported refusal and never as
  // a grab.
  const uint8_t status = reply ? reply->status : XCB_GRAB_STATUS_FROZEN;
  // The caller owns the reply, which xcb allocates with malloc; free() accepts the null of a
  // failed request.
  std::free(reply);
  held_ = status == XCB_GRAB_STATUS_SUCCESS;
  // Not yet on screen is expected right after a show; the caller tries again.
  if (!held_ && status != XCB_GRAB_STATUS_NOT_VIEWABLE)
    reportProblem(std::string("未能独占键盘: ") + grabStatusText(status));
  return held_;
}

void KeyboardGrab::release() {
  if (!held_) return;
  held_ = false;
  if (xcb_connection_t* connection = x11Connection()) {
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    // The ungrab has no reply to wait for; unflushed, it could sit in the output buffer while the
    // desktop stays without its keys.
    xcb_flush(connection);
  }
}

}  // namespace platform
