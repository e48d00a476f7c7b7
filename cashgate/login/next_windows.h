#pragma once
// The windows the login window leads to. Each one is built by its own work
// (the transfer window; the dictionaries and the signing wizard); until it
// lands, the function that will create it opens a plain stand-in window that
// says what is to open there.
#include <string>

namespace cashgate {

// The transfer window for the logged-in trader; modal, returns when it closes.
void ShowCashgateWindow(const std::string& traderId);
// Loads the dictionaries the signing wizard needs; false when that failed
// (the failure has been shown).
bool InitDicInfo();
// The signing wizard for the trader; modal.
void ShowTraderSign(const std::string& traderId);

}  // namespace cashgate
