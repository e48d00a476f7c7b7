#pragma once
// Colours as the system stores them: 32-bit $00BBGGRR. A value whose top byte
// is $FF is a system colour whose index is the low byte; clNone is not drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using TColor = uint32_t;

constexpr TColor rgb(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr uint8_t redOf(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t greenOf(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t blueOf(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
constexpr bool isSystemColour(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }
constexpr int systemColourIndex(TColor c) { return static_cast<int>(c & 0xFF); }

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0;

constexpr TColor systemColour(int index) { return 0xFF000000u | static_cast<TColor>(index); }
constexpr TColor clScrollBar = systemColour(0), clBackground = systemColour(1),
                 clActiveCaption = systemColour(2), clInactiveCaption = systemColour(3),
                 clMenu = systemColour(4), clWindow = systemColour(5), clWindowFrame = systemColour(6),
                 clMenuText = systemColour(7), clWindowText = systemColour(8),
                 clCaptionText = systemColour(9), clActiveBorder = systemColour(10),
                 clInactiveBorder = systemColour(11), clAppWorkSpace = systemColour(12),
                 clHighlight = systemColour(13), clHighlightText = systemColour(14),
                 clBtnFace = systemColour(15), clBtnShadow = systemColour(16),
                 clGrayText = systemColour(17), clBtnText = systemColour(18),
                 clInactiveCaptionText = systemColour(19), clBtnHighlight = systemColour(20),
                 cl3DDkShadow = systemColour(21), cl3DLight = systemColour(22),
                 clInfoText = systemColour(23), clInfoBk = systemColour(24),
                 clHotLight = systemColour(26), clGradientActiveCaption = systemColour(27),
                 clGradientInactiveCaption = systemColour(28), clMenuHighlight = systemColour(29),
                 clMenuBar = systemColour(30);

// A colour from text: one of the names of the constants above ("clBlack",
// "clBtnFace", "clNone", "clDefault"; case ignored), else an integer as
// StrToInt reads it (text_to_number.h): decimal, or hexadecimal after "$", so
// "$00FF0000" is clBlue and "-16777201" is clBtnFace. Nothing when the text is
// none of these.
std::optional<TColor> colourFromText(std::string_view text);
// The same, raising ConvertError ("'xyz' is not a valid integer value", as
// the original runtime's StringToColor did) for a text that is none of these.
TColor StringToColor(std::string_view text);
// The colour's name when it has one, else "$" and eight hexadecimal digits.
std::string colourToText(TColor colour);

}  // namespace platform
