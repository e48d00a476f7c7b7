/*
 * Answers verify requests with the preset choice and records who asked; other messages get 0 and
 * leave no record.
 */
#include "testbed/cashgate_caller/veto_window.h"

#include "cashgate/entry/host_verify.h"
#include "platform/window/copy_data.h"

namespace testbed {

platform::LResult VetoWindow::handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) {
  if (msg != platform::WM_COPYDATA || !lParam) return 0;
  // lParam is a CopyDataStruct only for WM_COPYDATA, so the message is checked first.
  if (reinterpret_cast<const platform::CopyDataStruct*>(lParam)->dwData != cashgate::kVerifyRequest) return 0;
  questions_.push_back(static_cast<platform::WindowHandle>(wParam));
  return answer_ == Answer::Stop ? 1 : 0;
}

}  // namespace testbed
