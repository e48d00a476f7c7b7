/*
 * Reads fonts and colours from comma-separated text by position. ParseFontText hands the parts one
 * by one to apply, which changes the font in place and reports whether the part could be read.
 * FontTextColour looks at the colour part alone, so an unreadable size before it does not matter
 * there.
 */
#include "plugins/financing/grids/font_text.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/core/text_to_number.h"
#include "plugins/financing/grids/comma_parts.h"

namespace loanwell {
namespace {

// The values are positions in the text. The sixth part has no name here and falls to the default
// case in apply, which accepts it unread.
enum Part { kName, kSize, kStyle, kPitch, kColour, kPartCount = 6 };

platform::FontStyles styleOf(std::string_view letters) {
  platform::FontStyles style = 0;
  for (const char letter : letters) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
      case 'B': style |= platform::fsBold; break;
      case 'I': style |= platform::fsItalic; break;
      case 'U': style |= platform::fsUnderline; break;
      case 'S': style |= platform::fsStrikeOut; break;
      default: break;
    }
  }
  return style;
}

// Applies one part; false when it does not read.
bool apply(int part, const std::string& text, platform::CanvasFont& font) {
  // Must come before the check for empty text: an empty style part clears the style, while other
  // empty parts change nothing.
  if (part == kStyle) {
    font.style = styleOf(text);
    return true;
  }
  if (text.empty()) return true;
  switch (part) {
    case kName:
      font.name = text;
      return true;
    case kSize: {
      const auto size = platform::TryStrToInt(text);
      if (size) font.size = *size;
      return size.has_value();
    }
    case kPitch:
      // Read for its errors only: the installed faces have the pitch they have.
      return platform::TryStrToInt(text).has_value();
    case kColour: {
      const auto colour = platform::colourFromText(text);
      if (colour) font.color = *colour;
      return colour.has_value();
    }
    default:
      return true;
  }
}

}  // namespace

platform::CanvasFont ParseFontText(std::string_view text, platform::CanvasFont font) {
  if (platform::Trim(text).empty()) return font;
  const std::vector<std::string> parts = CommaParts(text);
  // For "宋体,x,B" the name is set, "x" is no number and ends the loop, so the bold letter is never
  // applied.
  for (int part = 0; part < kPartCount && part < static_cast<int>(parts.size()); ++part)
    if (!apply(part, parts[static_cast<size_t>(part)], font)) break;
  return font;
}

platform::TColor FontTextColour(std::string_view text) {
  const std::vector<std::string> parts = CommaParts(text);
  // kColour is 4, so at least five parts are needed: "宋体,9,B,0" has four and gives the window-text
  // colour.
  if (parts.size() <= kColour) return platform::clWindowText;
  return platform::colourFromText(parts[kColour]).value_or(platform::clWindowText);
}

}  // namespace loanwell
