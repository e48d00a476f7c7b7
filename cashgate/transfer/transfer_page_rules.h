#pragma once
// How the transfer page follows the bank's type, the permissions and the
// chosen direction: which of the direct, web and card-union buttons show and
// work, whether the direction may be chosen, and which one is forced. The web
// and card-union buttons work only where the permissions allow the
// directions they serve.
#include <string>

namespace cashgate {

// Bank types: 0 no web transfer, 1 web transfer for deposits, 2 for
// withdrawals, 3 for both (the direct transfer is hidden).
enum Direction { kNoDirection = -1, kOut = 0, kIn = 1 };

struct TransferPageInput {
  enum class Moment {
    Shown,             // the window opened on its one bank account
    BankPicked,        // an account was picked from the list
    DirectionChanged,  // the trader chose the other direction
  };
  Moment moment = Moment::Shown;
  int bankType = 0;
  bool transferIn = false, transferOut = false;
  bool unionPayIn = false, unionPayOut = false;
  int direction = kNoDirection;  // as selected before
};

struct TransferPageState {
  bool directVisible = true, directEnabled = false;  // btnOk1
  bool webVisible = false, webEnabled = false;       // btnHttp
  bool directionEnabled = false;                     // txtIO1
  int direction = kNoDirection;
  bool unionVisible = false, unionEnabled = false;   // btn_UnionPayIn
  std::string unionCaption;                          // empty: unchanged
  bool passwordsEnabled = false;  // fund and bank password edits
};

TransferPageState TransferPageRules(const TransferPageInput& input);

}  // namespace cashgate
