/*
 * Formats a number by a picture such as "#,##0.00;(0.00)". FormatFloat splits the pattern into
 * sections, picks one by sign, and parseSection turns it into tokens and counts. layOut then
 * rounds the digits to those counts, and render walks the tokens to place them. A value that
 * rounds to zero goes through the last three steps again with the zero section.
 */
#include "format_float.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/decimal_digits.h"
#include "platform/core/float_to_text.h"

namespace platform {
namespace {

struct Token {
  enum class Kind { Digit, Point, Literal, Exponent } kind;
  std::string text;  // the literal; "0" or "#" for a digit; "E" or "e" for the exponent
  bool exponentSigned = false;
  std::size_t exponentDigits = 0;
};

// minInteger counts the placeholders from the first 0 up to the point: 1 for "##0", 3 for "0##".
// minFraction reaches to the last 0 after the point: 3 for ".0#0#".
struct Section {
  std::vector<Token> tokens;
  bool grouping = false;
  int integerPlaces = 0, minInteger = 0;
  int fractionPlaces = 0, minFraction = 0;
  bool scientific = false;
};

// A semicolon inside quotes does not split. The result has at least one section, even if empty, so
// sections[0] exists; the views point into the pattern.
std::vector<std::string_view> splitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  char quote = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

Section parseSection(std::string_view text) {
  Section s;
  bool afterPoint = false;
  bool seenZero = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      std::size_t end = text.find(c, i + 1);
      if (end == std::string_view::npos) end = text.size();
      s.tokens.push_back({Token::Kind::Literal, std::string(text.substr(i + 1, end - i - 1))});
      // The loop's own step then moves past the closing quote.
      i = end;
    } else if ((c == '0' || c == '#') && !s.scientific) {
      s.tokens.push_back({Token::Kind::Digit, std::string(1, c)});
      if (afterPoint) {
        ++s.fractionPlaces;
        if (c == '0') s.minFraction = s.fractionPlaces;
      } else {
        ++s.integerPlaces;
        seenZero = seenZero || c == '0';
        if (seenZero) ++s.minInteger;
      }
    } else if (c == '.' && !afterPoint && !s.scientific) {
      s.tokens.push_back({Token::Kind::Point, "."});
      afterPoint = true;
    } else if (c == ',') {
      // A comma prints nothing itself and groups the whole integer part, wherever it stands in the
      // section.
      s.grouping = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-') &&
               !s.scientific) {
      // The zeros after the sign give the least number of exponent digits. Digit characters after
      // them are literals, since the section is scientific from here on.
      Token exponent{Token::Kind::Exponent, std::string(1, c)};
      exponent.exponentSigned = text[++i] == '+';
      while (i + 1 < text.size() && text[i + 1] == '0') ++i, ++exponent.exponentDigits;
      s.tokens.push_back(exponent);
      s.scientific = true;
    } else {
      s.tokens.push_back({Token::Kind::Literal, std::string(1, c)});
    }
  }
  return s;
}

struct Digits {
  std::string integer;   // digits before the point, padded to the least count
  std::string fraction;  // digits after the point, trailing optional zeros dropped
  int exponent = 0;
  bool zero = false;
};

// d is a copy, so rounding leaves the caller's digits whole for another section. In scientific
// form 12345 with "0.00E+00" is rounded to three digits, 123, and the exponent is 5 - 1 = 4,
// giving "1.23E+04".
Digits layOut(const Section& s, DecimalDigits d) {
  Digits out;
  if (s.scientific) {
    const int places = std::max(s.integerPlaces, 1);
    d.roundToSignificant(places + s.fractionPlaces);
    out.exponent = d.isZero() ? 0 : d.exponent - places;
    if (!d.isZero())
      for (int i = 0; i < s.integerPlaces; ++i) out.integer += d.digitAt(i);
    for (int i = 0; i < s.fractionPlaces; ++i) out.fraction += d.digitAt(places + i);
  } else {
    d.roundToDecimals(s.fractionPlaces);
    // A value below one has no integer digits here, so 0.5 prints ".5" with "#.##"; the padding
    // below restores the 0 for "0.##".
    if (!d.isZero() && d.exponent > 0) out.integer = d.integerDigits();
    for (int i = 0; i < s.fractionPlaces; ++i) out.fraction += d.digitAt(d.exponent + i);
  }
  // Taken after rounding, so 0.004 with two decimals counts as zero.
  out.zero = d.isZero();
  if (static_cast<int>(out.integer.size()) < s.minInteger)
    out.integer.insert(0, static_cast<std::size_t>(s.minInteger) - out.integer.size(), '0');
  while (static_cast<int>(out.fraction.size()) > s.minFraction && out.fraction.back() == '0') out.fraction.pop_back();
  return out;
}

std::string render(const Section& s, const Digits& digits) {
  std::string result;
  const std::string& integer = digits.integer;
  const int length = static_cast<int>(integer.size());
  auto emitIntegerDigit = [&](int index) {
    // A comma goes before a digit when the digits from it to the end are a multiple of three: in
    // 1234567 before indexes 1 and 4.
    if (s.grouping && !s.scientific && index > 0 && (length - index) % 3 == 0) result += ',';
    result += integer[static_cast<std::size_t>(index)];
  };
  auto emitAllInteger = [&] {
    for (int i = 0; i < length; ++i) emitIntegerDigit(i);
  };
  int integerSeen = 0, fractionSeen = 0;
  bool afterPoint = false;
  for (const Token& token : s.tokens) {
    switch (token.kind) {
      case Token::Kind::Literal:
        result += token.text;
        break;
      case Token::Kind::Point:
        // Without a placeholder before the point the integer digits come out here: 12.5 with ".00"
        // gives "12.50".
        if (s.integerPlaces == 0) emitAllInteger();
        // With all optional decimals dropped the point goes too: 5 with "0.##" gives "5".
        if (!digits.fraction.empty()) result += '.';
        afterPoint = true;
        break;
      case Token::Kind::Digit:
        if (afterPoint) {
          if (fractionSeen < static_cast<int>(digits.fraction.size())) result += digits.fraction[static_cast<std::size_t>(fractionSeen)];
          ++fractionSeen;
        } else {
          // Placeholders take the integer digits right-aligned; the first one
          // also takes every digit that has no placeholder of its own.
          const int offset = length - s.integerPlaces;
          // 1234 with "0-00" has offset 1: the first placeholder prints 1 and 2, the others 3 and
          // 4, giving "12-34".
          if (integerSeen == 0)
            for (int i = 0; i < offset; ++i) emitIntegerDigit(i);
          const int index = integerSeen + offset;
          // Negative when there are fewer digits than placeholders: 5 with "##0" skips indexes -2
          // and -1.
          if (index >= 0) emitIntegerDigit(index);
          ++integerSeen;
        }
        break;
      case Token::Kind::Exponent: {
        std::string number = std::to_string(std::abs(digits.exponent));
        if (number.size() < token.exponentDigits) number.insert(0, token.exponentDigits - number.size(), '0');
        result += token.text + (digits.exponent < 0 ? "-" : token.exponentSigned ? "+" : "") + number;
        break;
      }
    }
  }
  return result;
}

}  // namespace

std::string FormatFloat(std::string_view pattern, double value) {
  if (pattern.empty() || !std::isfinite(value)) return FloatToStr(value);
  const std::vector<std::string_view> sections = splitSections(pattern);
  auto sectionText = [&](std::size_t index) {
    return index < sections.size() && !sections[index].empty() ? sections[index] : sections[0];
  };
  const DecimalDigits d = decimalDigits(value);
  // A negative section of its own shows the sign its own way: -5 with "0.00;(0.00)" gives
  // "(5.00)", while "0.00" alone gives "-5.00".
  const bool ownNegative = d.negative && sections.size() > 1 && !sections[1].empty();
  Section section = parseSection(sectionText(d.negative ? 1 : 0));
  Digits digits = layOut(section, d);
  if (digits.zero) {
    section = parseSection(sectionText(2));
    // Laid out from fresh digits, so a zero section with more decimals does not bring the value
    // back: 0.004 with "0.00;;0.000" prints "0.000".
    digits = layOut(section, DecimalDigits{});
    return render(section, digits);
  }
  std::string text = render(section, digits);
  return d.negative && !ownNegative ? "-" + text : text;
}

}  // namespace platform
