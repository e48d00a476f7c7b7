#include "cashgate/transfer/transfer_page_rules.h"

namespace cashgate {

TransferPageState TransferPageRules(const TransferPageInput& in) {
  using Moment = TransferPageInput::Moment;
  TransferPageState s;
  s.webVisible = in.bankType != 0;
  s.directVisible = in.bankType != 3;
  s.directionEnabled = in.transferIn && in.transferOut;
  s.direction = in.direction;
  if (!s.directionEnabled) s.direction = in.transferOut ? kOut : in.transferIn ? kIn : kNoDirection;
  s.directEnabled = in.transferIn || in.transferOut;

  if (in.moment == Moment::BankPicked) {
    s.unionVisible = s.unionEnabled = in.unionPayIn;
  } else if (s.direction == kNoDirection) {
    s.unionVisible = s.unionEnabled = in.unionPayIn || in.unionPayOut;
  } else {
    // The bank's web transfer takes over the direction it serves.
    s.directEnabled = s.direction == kOut ? in.bankType != 2 : in.bankType != 1;
    s.unionCaption = s.direction == kOut ? "银联出金" : "银联入金";
    s.unionVisible = s.direction == kOut ? in.unionPayOut : in.unionPayIn;
    s.unionEnabled = in.moment == Moment::Shown ? true : s.unionVisible;
  }
  s.webEnabled = !s.directEnabled || !s.directVisible;
  s.passwordsEnabled = s.directVisible && s.directEnabled;
  return s;
}

}  // namespace cashgate
