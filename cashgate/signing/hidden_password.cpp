/*
 * Applies the edit's changes to the digits themselves, so that Shown can derive the stars from
 * their count.
 */
#include "cashgate/signing/hidden_password.h"

#include <algorithm>

namespace cashgate {

bool HiddenPassword::Type(char digit, bool hasSelection) {
  if (digit < '0' || digit > '9') return false;
  // Cleared before the length test, so a full password can be typed over.
  if (hasSelection) typed_.clear();
  if (typed_.size() >= maxLength_) return false;
  typed_ += digit;
  return true;
}

void HiddenPassword::Backspace(bool hasSelection) {
  if (hasSelection) {
    typed_.clear();
  } else if (!typed_.empty()) {
    typed_.pop_back();
  }
}

void HiddenPassword::Remove(size_t start, size_t length) {
  // Past this test the subtraction below cannot wrap around, and erase cannot throw for a bad
  // start.
  if (start >= typed_.size()) return;
  typed_.erase(start, std::min(length, typed_.size() - start));
}

}  // namespace cashgate
