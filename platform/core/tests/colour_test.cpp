/*
 * Checks the conversion between colours and their text, which is a colour name, a decimal number
 * or "$" with hexadecimal digits. Reading ignores the case of names.
 */
#include "platform/core/colour.h"

#include <gtest/gtest.h>

#include "platform/core/text_to_number.h"

namespace platform {
namespace {

TEST(Colour, FromText) {
  // A negative decimal is the signed form of the 32 bits: -16777201 is $FF00000F, the same value
  // as clBtnFace.
  struct Case {
    const char* text;
    std::optional<TColor> colour;
  } cases[] = {
      {"clBlack", clBlack},
      {"CLRED", clRed},
      {"clbtnface", clBtnFace},
      {"clNone", clNone},
      {"clMenuBar", clMenuBar},
      {"255", 0x0000FF},
      {"$00FF0000", clBlue},
      {"$ff", 0xFF},
      {"-16777201", clBtnFace},
      {"$FF000005", clWindow},
      {"", std::nullopt},
      {"clNoSuch", std::nullopt},
      {"red", std::nullopt},
      {"$1000000000", std::nullopt},
      {"12px", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both readers must agree on each text: where one gives nullopt, the other throws.
    EXPECT_EQ(colourFromText(c.text), c.colour);
    if (c.colour) {
      EXPECT_EQ(StringToColor(c.text), *c.colour);
    } else {
      EXPECT_THROW(StringToColor(c.text), ConvertError);
    }
  }
}

TEST(Colour, ToTextRoundTrips) {
  struct Case {
    TColor colour;
    const char* text;
  } cases[] = {
      {clBlack, "clBlack"}, {clBtnFace, "clBtnFace"}, {clNone, "clNone"},
      {rgb(1, 2, 3), "$00030201"}, {systemColour(25), "$FF000019"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(colourToText(c.colour), c.text);
    EXPECT_EQ(colourFromText(c.text), c.colour);
  }
}

}  // namespace
}  // namespace platform
