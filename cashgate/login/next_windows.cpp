/*
 * Runs the transfer window modally as a local object, destroyed before the call returns.
 */
#include "cashgate/login/next_windows.h"

#include "cashgate/transfer/cashgate_window.h"
#include "platform/gui/modal_run.h"

namespace cashgate {

void ShowCashgateWindow(const std::string& traderId) {
  TfrmCashgate window;
  window.SetTraderID(traderId);
  platform::runModal(window);
}

}  // namespace cashgate
