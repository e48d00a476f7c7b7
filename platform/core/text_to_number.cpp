/*
 * Turns text into integers, floats and Booleans by checking the characters here, so the locale
 * plays no part. Each kind has one parser that returns nullopt for bad text; the throwing and the
 * defaulting forms wrap it and therefore accept exactly the same texts. Booleans go through the
 * float parser first.
 */
#include "text_to_number.h"

#include <charconv>
#include <string>

#include "gbk.h"

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only the view shrinks, nothing is copied; text of blanks alone ends up empty.
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The throwing forms: the value, or the original's error naming the text.
template <class T>
T valueOrThrow(std::optional<T> value, std::string_view text, const char* kind) {
  if (value) return *value;
  throw ConvertError("'" + std::string(text) + "' is not a valid " + kind + " value");
}

}  // namespace

std::optional<int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // The sign comes before the prefix: "-$10" is -16, while "$-10" fails because '-' is no
  // hexadecimal digit.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A sign or prefix with nothing behind it, such as "-" or "0x", is no number.
  if (i >= text.size()) return std::nullopt;
  uint64_t value = 0;
  // The limit applies to the magnitude, before the sign: "-2147483648" passes, "2147483648" does
  // not.
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < text.size(); ++i) {
    int digit = hex ? hexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Testing after each digit keeps the value within 32 bits before the next multiplication, so
    // the 64-bit sum cannot wrap however long the text is.
    if (value > limit) return std::nullopt;
  }
  // Hexadecimal fills the 32-bit pattern, so "$FFFFFFFF" is -1 as before.
  uint32_t bits = static_cast<uint32_t>(value);
  // Negating unsigned avoids signed overflow: 0x80000000 stays 0x80000000, which is the lowest
  // int32_t.
  if (negative) bits = 0u - bits;
  return static_cast<int32_t>(bits);
}

int32_t StrToInt(std::string_view text) { return valueOrThrow(TryStrToInt(text), text, "integer"); }

int32_t StrToIntDef(std::string_view text, int32_t defaultValue) {
  return TryStrToInt(text).value_or(defaultValue);
}

std::optional<double> TryStrToFloat(std::string_view text) {
  text = trimBlanks(text);
  // One sign at most; from_chars takes "-" but not "+".
  if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) text.remove_prefix(1);
  // Check the grammar ourselves: from_chars alone would take "inf" and "nan".
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  // Digits on both sides of the point count together, so "5." and ".5" pass and "." fails. The '+'
  // kept in "+-5" stops the scan at once, leaving none.
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value out of range, such as "1e999", is reported in ec and refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double StrToFloat(std::string_view text) {
  return valueOrThrow(TryStrToFloat(text), text, "floating point");
}

double StrToFloatDef(std::string_view text, double defaultValue) {
  return TryStrToFloat(text).value_or(defaultValue);
}

std::optional<bool> TryStrToBool(std::string_view text) {
  // Blanks around are dropped only on this path. "0" is false and "-2.5" is true.
  if (auto number = TryStrToFloat(text)) return *number != 0;
  if (sameTextAscii(text, "True")) return true;
  if (sameTextAscii(text, "False")) return false;
  return std::nullopt;
}

bool StrToBool(std::string_view text) { return valueOrThrow(TryStrToBool(text), text, "boolean"); }

bool StrToBoolDef(std::string_view text, bool defaultValue) {
  return TryStrToBool(text).value_or(defaultValue);
}

}  // namespace platform
