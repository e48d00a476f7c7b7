/*
 * Turns a comma-separated font description into changes to a CanvasFont. ApplyFontText goes
 * through the fields by position, taking each with NextToken, which keeps its place in the
 * caller's pos, and passes the style field to FontStyleFromText.
 */
#include "shell/main_window/font_text.h"

#include "platform/core/colour.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace shell {

platform::FontStyles FontStyleFromText(const std::string& text) {
  const std::string upper = platform::asciiUpper(text);
  platform::FontStyles style = 0;
  if (upper.find('B') != std::string::npos) style |= platform::fsBold;
  if (upper.find('I') != std::string::npos) style |= platform::fsItalic;
  if (upper.find('U') != std::string::npos) style |= platform::fsUnderline;
  if (upper.find('S') != std::string::npos) style |= platform::fsStrikeOut;
  return style;
}

std::string NextToken(const std::string& text, std::size_t& pos, char delimiter) {
  if (pos >= text.size()) return {};
  // "A,,B" read from 0 gives "A" with pos 2, an empty token with pos 3, then "B" with pos 4, the
  // end.
  const std::size_t end = text.find(delimiter, pos);
  std::string token = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
  pos = end == std::string::npos ? text.size() : end + 1;
  return token;
}

void ApplyFontText(const std::string& text, platform::CanvasFont& font, const platform::CanvasFont* templateFont) {
  if (templateFont) font = *templateFont;
  enum Field { Name, Size, Style, Pitch, Color, Charset, FieldCount };
  std::size_t pos = 0;
  // NextToken returns an empty string both for an empty field and at the end, so pos is tested
  // too: "Arial,12" stops after the size and keeps the font's style instead of clearing it.
  for (int field = Name; field < FieldCount && pos < text.size(); ++field) {
    const std::string value = platform::Trim(NextToken(text, pos, ','));
    switch (field) {
      case Name:
        if (!value.empty()) font.name = value;
        break;
      case Size:
        if (auto size = platform::TryStrToInt(value)) font.size = *size;
        break;
      case Style:
        font.style = FontStyleFromText(value);
        break;
      case Color:
        if (value.empty()) break;
        if (auto colour = platform::colourFromText(value)) {
          font.color = *colour;
          break;
        }
        // The name, size and style applied before this stay in the font.
        return;
      default:  // pitch and character set
        break;
    }
  }
}

}  // namespace shell
