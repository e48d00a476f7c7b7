#include "cashgate/entry/host_verify.h"

#include "cashgate/controls/message_boxes.h"
#include "platform/window/copy_data.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

platform::WindowHandle verifyWnd = 0;
std::string verifyText;

}  // namespace

void SetVerifyWindow(platform::WindowHandle window, std::string text) {
  verifyWnd = window;
  verifyText = std::move(text);
}

bool CheckCashgateVerify(platform::WindowHandle formHandle) {
  if (!verifyWnd) return true;
  const platform::CopyDataStruct request{kVerifyRequest, 0, nullptr};
  if (platform::sendMessage(verifyWnd, platform::WM_COPYDATA, static_cast<platform::WParam>(formHandle),
                            reinterpret_cast<platform::LParam>(&request)) == 0)
    return true;
  MessageBoxTC(verifyText, "警告", platform::MB_ICONWARNING | platform::MB_TOPMOST);
  return false;
}

}  // namespace cashgate
