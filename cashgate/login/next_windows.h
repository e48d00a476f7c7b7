#pragma once
// The windows the login window leads to: the transfer window here, the
// dictionaries and the signing wizard from their own headers.
#include <string>

#include "cashgate/dictionaries/init_dic_info.h"
#include "cashgate/signing/trader_sign.h"

namespace cashgate {

// The transfer window for the logged-in trader; modal, returns when it closes.
void ShowCashgateWindow(const std::string& traderId);

}  // namespace cashgate
