/*
 * Computes the page's state from its input alone, without touching a control or keeping anything
 * between calls. The steps build on each other: the direction is settled first, then the direct
 * button, and the web button and password edits follow from that.
 */
#include "cashgate/transfer/transfer_page_rules.h"

namespace cashgate {

TransferPageState TransferPageRules(const TransferPageInput& in) {
  using Moment = TransferPageInput::Moment;
  TransferPageState s;
  s.webVisible = in.bankType != 0;
  s.directVisible = in.bankType != 3;
  s.directionEnabled = in.transferIn && in.transferOut;
  s.direction = in.direction;
  // At most one permission is set here, so the order of the tests does not matter; with neither,
  // no direction is left.
  if (!s.directionEnabled) s.direction = in.transferOut ? kOut : in.transferIn ? kIn : kNoDirection;
  s.directEnabled = in.transferIn || in.transferOut;

  if (in.moment == Moment::BankPicked) {
    s.unionVisible = in.unionPayIn;
  } else if (s.direction == kNoDirection) {
    s.unionVisible = in.unionPayIn || in.unionPayOut;
  } else {
    // The bank's web transfer takes over the direction it serves.
    s.directEnabled = s.direction == kOut ? in.bankType != 2 : in.bankType != 1;
    s.unionCaption = s.direction == kOut ? "银联出金" : "银联入金";
    s.unionVisible = s.direction == kOut ? in.unionPayOut : in.unionPayIn;
  }
  // No button moves money the permissions do not allow, hidden or not.
  s.unionEnabled = s.unionVisible;
  const bool webAllowed = (in.bankType == 1 && in.transferIn) || (in.bankType == 2 && in.transferOut) ||
                          (in.bankType == 3 && (in.transferIn || in.transferOut));
  // With type 1, both permissions and kIn, the direct button is off and the web button on; kOut
  // swaps them.
  s.webEnabled = (!s.directEnabled || !s.directVisible) && webAllowed;
  s.passwordsEnabled = s.directVisible && s.directEnabled;
  return s;
}

}  // namespace cashgate
