/*
 * Rewrites a display pattern, left to right, into a spreadsheet's format. In both translators each
 * turn of the loop takes one piece off the pattern, appends its counterpart and moves at past it.
 * Quoted parts are cut out by quotedPart, and characters without a counterpart go through
 * appendQuoted, so they show as text. Date letters are gathered into a run first, because its
 * length picks the output.
 */
#include "platform/grid/spreadsheet_formats.h"

#include <cctype>

#include "platform/core/gbk.h"

namespace platform {
namespace {

// Text shown as it stands, whatever a spreadsheet would make of its characters.
void appendQuoted(std::string& out, std::string_view text) {
  // An empty literal such as '' adds nothing, not an empty pair of quotes.
  if (text.empty()) return;
  out += '"';
  for (char c : text) {
    if (c == '"') {
      // The text a"b comes out as "a"\""b".
      out += "\"\\\"\"";  // close, an escaped quote, reopen
    } else {
      out += c;
    }
  }
  out += '"';
}

// Quoted text of the pattern starting at its quote; at moves past the closing quote.
std::string_view quotedPart(std::string_view pattern, size_t& at) {
  const char quote = pattern[at];
  const size_t end = pattern.find(quote, at + 1);
  // Without a closing quote the rest of the pattern is the text, and at becomes pattern.size(),
  // which ends the caller's loop.
  const size_t stop = end == std::string_view::npos ? pattern.size() : end;
  const std::string_view inside = pattern.substr(at + 1, stop - at - 1);
  at = end == std::string_view::npos ? pattern.size() : end + 1;
  return inside;
}

// Counts the characters from at on that match letter in either case. letter must be lower case,
// since only the pattern's side is lowered: "YYyy" with 'y' gives 4.
size_t runOf(std::string_view pattern, size_t at, char letter) {
  size_t end = at;
  while (end < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[end])) == letter) ++end;
  return end - at;
}

}  // namespace

std::string spreadsheetNumberFormat(std::string_view pattern) {
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    if (c == '\'' || c == '"') {
      appendQuoted(out, quotedPart(pattern, at));
    } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == ';' || c == '-' || c == ' ') {
      out += c;
      ++at;
    } else if ((c == 'E' || c == 'e') && at + 1 < pattern.size() && (pattern[at + 1] == '+' || pattern[at + 1] == '-')) {
      // An E is an exponent only with a sign after it, as in "0.00E+00"; a bare E falls through to
      // the quoted literals.
      out += 'E';
      out += pattern[at + 1];
      at += 2;
    } else {
      // The whole UTF-8 character is taken at once, so its bytes stay together inside one pair of
      // quotes.
      const size_t length = utf8SequenceLength(static_cast<unsigned char>(c));
      appendQuoted(out, pattern.substr(at, length));
      at += length;
    }
  }
  return out;
}

std::string spreadsheetDateFormat(std::string_view pattern) {
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '\'' || c == '"') {
      appendQuoted(out, quotedPart(pattern, at));
      continue;
    }
    if (letter == 'y' || letter == 'm' || letter == 'd' || letter == 'h' || letter == 'n' || letter == 's' ||
        letter == 'z') {
      const size_t run = runOf(pattern, at, letter);
      at += run;
      switch (letter) {
        case 'y': out += run <= 2 ? "yy" : "yyyy"; break;
        case 'm': out += run == 1 ? "m" : "mm"; break;  // after an hour, minutes in both
        case 'd': out += run == 4 ? "aaaa" : run == 3 ? "aaa" : run == 1 ? "d" : "dd"; break;  // aaaa: 星期一
        case 'h': out += run == 1 ? "h" : "hh"; break;
        case 'n': out += run == 1 ? "m" : "mm"; break;
        case 's': out += run == 1 ? "s" : "ss"; break;
        case 'z': out += run >= 3 ? "000" : "0"; break;
        default: break;
      }
      continue;
    }
    if (c == '-' || c == ':' || c == ' ' || c == '.') {
      out += c;
      ++at;
    } else {
      const size_t length = utf8SequenceLength(static_cast<unsigned char>(c));
      // A slash lands here too: "yyyy/mm/dd" gives yyyy"/"mm"/"dd.
      appendQuoted(out, pattern.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace platform
