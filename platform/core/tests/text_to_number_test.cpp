/*
 * Checks the conversions from text to integer, float and boolean through tables in which nullopt
 * marks text that must be refused. The same rules are then seen through the variants that throw
 * ConvertError or return a default.
 */
#include "platform/core/text_to_number.h"

#include <gtest/gtest.h>

#include <clocale>

namespace platform {
namespace {

// Blanks may lead but not follow. Hex digits fill 32 bits, so $FFFFFFFF is -1 and a ninth digit is
// refused, while decimals must fit the signed range.
TEST(TextToNumber, Integers) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", 0},
      {"123", 123},
      {"-45", -45},
      {"+6", 6},
      {"  7", 7},
      {"7 ", std::nullopt},
      {"$1F", 31},
      {"$ff", 255},
      {"x10", 16},
      {"0x10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", INT32_MIN},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"1.0", std::nullopt},
      {"12a", std::nullopt},
      {"$G", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToInt(c.text), c.value);
    EXPECT_EQ(StrToIntDef(c.text, 99), c.value.value_or(99));
  }
  try {
    StrToInt("abc");
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

TEST(TextToNumber, FloatsIgnoreTheLocale) {
  // A locale with a decimal comma must not change the rules.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // Unlike integers, floats allow blanks on both sides. Hex, inf, nan and values too large for a
  // double, such as 1e999, are refused.
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},      {"-0.25", -0.25}, {"+3", 3},         {" 2.5 ", 2.5},   {".5", 0.5},
      {"5.", 5.0},       {"1e3", 1000},    {"1.5E-2", 0.015}, {"1,5", std::nullopt},
      {"", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"$10", std::nullopt}, {"1 000", std::nullopt}, {"1e999", std::nullopt},
      {"+-5", std::nullopt}, {"-+5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToFloat(c.text), c.value);
  }
  // The locale belongs to the whole process, so it is set back before later tests run.
  std::setlocale(LC_ALL, "C");
  EXPECT_THROW(StrToFloat("x"), ConvertError);
  EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7.5), 7.5);
}

// Besides true and false in either case, a number counts as true unless it is zero: 0.5 is true,
// 0.0 false. A leading blank before the word is refused.
TEST(TextToNumber, Booleans) {
  struct Case {
    const char* text;
    std::optional<bool> value;
  } cases[] = {
      {"True", true}, {"true", true},   {"FALSE", false}, {"1", true},  {"0", false},
      {"-1", true},   {"0.0", false},   {"0.5", true},    {"yes", std::nullopt},
      {"", std::nullopt}, {" True", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToBool(c.text), c.value);
  }
  EXPECT_THROW(StrToBool("yes"), ConvertError);
  EXPECT_TRUE(StrToBoolDef("yes", true));
}

}  // namespace
}  // namespace platform
