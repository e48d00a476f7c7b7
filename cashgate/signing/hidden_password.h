#pragma once
// The bank password as typed, kept apart from the stars the edit shows. It
// always holds exactly one digit per star: digits past the longest length are
// refused, and every change to the stars changes the same digits.
#include <cstddef>
#include <string>

namespace cashgate {

class HiddenPassword {
 public:
  explicit HiddenPassword(size_t maxLength) : maxLength_(maxLength) {}

  // A typed digit; a selection goes first. False when the digit was refused.
  bool Type(char digit, bool hasSelection);
  // Backspace: a selection goes, else the last digit.
  void Backspace(bool hasSelection);
  // The stars from start, length of them, went (Delete on a selection, a cut).
  void Remove(size_t start, size_t length);
  void Clear() { typed_.clear(); }

  const std::string& Typed() const { return typed_; }
  std::string Shown() const { return std::string(typed_.size(), '*'); }

 private:
  size_t maxLength_;
  std::string typed_;
};

}  // namespace cashgate
