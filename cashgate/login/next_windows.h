#pragma once
// The windows the login window leads to. Each one is built by its own work
// (the transfer window); until it lands, the function that will create it
// opens a plain stand-in window that says what is to open there. The
// dictionaries and the signing wizard come from their own headers.
#include <string>

#include "cashgate/dictionaries/init_dic_info.h"
#include "cashgate/signing/trader_sign.h"

namespace cashgate {

// The transfer window for the logged-in trader; modal, returns when it closes.
void ShowCashgateWindow(const std::string& traderId);

}  // namespace cashgate
