/*
 * Turns colours into text and back by one table that pairs names with values. Reading tries the
 * names first and then the integer forms; writing looks the value up and falls back to hexadecimal
 * digits. StringToColor shares the reading path of colourFromText and only turns its empty result
 * into an exception.
 */
#include "colour.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"

namespace platform {
namespace {

// Text and value both come from the one identifier, so an entry's name cannot drift from its
// constant.
#define COLOUR(name) std::pair<std::string_view, TColor>{#name, name}
constexpr std::array kNamedColours = {
    COLOUR(clBlack), COLOUR(clMaroon), COLOUR(clGreen), COLOUR(clOlive), COLOUR(clNavy),
    COLOUR(clPurple), COLOUR(clTeal), COLOUR(clGray), COLOUR(clSilver), COLOUR(clRed),
    COLOUR(clLime), COLOUR(clYellow), COLOUR(clBlue), COLOUR(clFuchsia), COLOUR(clAqua),
    COLOUR(clWhite), COLOUR(clMoneyGreen), COLOUR(clSkyBlue), COLOUR(clCream), COLOUR(clMedGray),
    COLOUR(clActiveBorder), COLOUR(clActiveCaption), COLOUR(clAppWorkSpace), COLOUR(clBackground),
    COLOUR(clBtnFace), COLOUR(clBtnHighlight), COLOUR(clBtnShadow), COLOUR(clBtnText),
    COLOUR(clCaptionText), COLOUR(clDefault), COLOUR(clGradientActiveCaption),
    COLOUR(clGradientInactiveCaption), COLOUR(clGrayText), COLOUR(clHighlight),
    COLOUR(clHighlightText), COLOUR(clHotLight), COLOUR(clInactiveBorder),
    COLOUR(clInactiveCaption), COLOUR(clInactiveCaptionText), COLOUR(clInfoBk), COLOUR(clInfoText),
    COLOUR(clMenu), COLOUR(clMenuBar), COLOUR(clMenuHighlight), COLOUR(clMenuText), COLOUR(clNone),
    COLOUR(clScrollBar), COLOUR(cl3DDkShadow), COLOUR(cl3DLight), COLOUR(clWindow),
    COLOUR(clWindowFrame), COLOUR(clWindowText),
};
#undef COLOUR

}  // namespace

std::optional<TColor> colourFromText(std::string_view text) {
  for (const auto& [name, colour] : kNamedColours)
    if (sameTextAscii(name, text)) return colour;
  // The cast keeps the low 32 bits, which is how negative text reaches the system colours:
  // -16777201 becomes 0xFF00000F, index 15.
  if (auto number = TryStrToInt(text)) return static_cast<TColor>(*number);
  return std::nullopt;
}

TColor StringToColor(std::string_view text) {
  if (auto colour = colourFromText(text)) return *colour;
  throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::string colourToText(TColor colour) {
  for (const auto& [name, value] : kNamedColours)
    if (value == colour) return std::string(name);
  // "$", eight digits and the closing zero fill the ten characters exactly.
  char text[10];
  std::snprintf(text, sizeof text, "$%.8X", colour);
  return text;
}

}  // namespace platform
