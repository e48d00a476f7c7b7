/*
 * Holds one registered window and its warning text for the whole process, and puts the question to
 * that window before an operation goes on. The check reads the registration anew each time, so a
 * change counts from the next check.
 */
#include "cashgate/entry/host_verify.h"

#include "cashgate/controls/message_boxes.h"
#include "cashgate/core/day_log.h"
#include "cashgate/core/window_messages.h"
#include "platform/window/copy_data.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

platform::WindowHandle verifyWnd = 0;
std::string verifyText;

// A veto nobody can give is no consent: the operation stops, and the asking
// window's log and the day log say why.
void refuseUnreachable(platform::WindowHandle formHandle) {
  const std::string text = kUnreachableVerifyText + std::string(" (") + std::to_string(verifyWnd) + ")";
  // The address of a local string goes out, so the receiver has to copy the text before it
  // answers.
  platform::sendMessage(formHandle, WM_BANKLOG, reinterpret_cast<platform::WParam>(&text), 1);
  try {
    WriteLog("CheckCashgateVerify -> " + text);
  } catch (const std::exception&) {
    // The refusal still shows.
  }
  MessageBoxTC(kUnreachableVerifyText, "警告", platform::MB_ICONWARNING | platform::MB_TOPMOST);
}

}  // namespace

void SetVerifyWindow(platform::WindowHandle window, std::string text) {
  verifyWnd = window;
  verifyText = std::move(text);
}

bool CheckCashgateVerify(platform::WindowHandle formHandle) {
  if (!verifyWnd) return true;
  // kNoVerifyWindow is not 0, so it passes the test above and is refused here.
  if (!platform::isWindow(verifyWnd)) {
    refuseUnreachable(formHandle);
    return false;
  }
  // Carries no data, only the request number; the asking form's handle travels in wParam.
  const platform::CopyDataStruct request{kVerifyRequest, 0, nullptr};
  if (platform::sendMessage(verifyWnd, platform::WM_COPYDATA, static_cast<platform::WParam>(formHandle),
                            reinterpret_cast<platform::LParam>(&request)) == 0)
    return true;
  MessageBoxTC(verifyText, "警告", platform::MB_ICONWARNING | platform::MB_TOPMOST);
  return false;
}

}  // namespace cashgate
