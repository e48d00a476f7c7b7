/*
 * Pins the text Format and FloatToStr return, and the message of the ConvertError that Format
 * throws when a conversion and its argument do not fit. Each test is a table walked by a loop that
 * carries on after a mismatch.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/float_to_text.h"

namespace platform {
namespace {

// Format runs while the table is built, so the loop compares finished strings. For %s, width and
// precision count two for a Chinese character: %-6s adds two blanks to a two-character text, and
// %.3s keeps one character because half of the second is never output.
TEST(Format, Conversions) {
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {Format("%d", 42), "42"},
      {Format("%5d|%-5d|", 42, 42), "   42|42   |"},
      {Format("%.3d %.3d", 7, -7), "007 -007"},
      {Format("%d", int64_t{-9000000000}), "-9000000000"},
      {Format("%u %u", -1, int64_t{-1}), "4294967295 18446744073709551615"},
      {Format("%x %.4x %x %X", 255, 255, -1, 10), "FF 00FF FFFFFFFF A"},
      {Format("%f %f", 1.005, 3), "1.01 3.00"},
      {Format("%.0f %.0f %.3f", 2.5, -2.5, -0.0004), "3 -3 0.000"},
      {Format("%8.2f|", 3.14159), "    3.14|"},
      {Format("%n", 1234567.5), "1,234,567.50"},
      {Format("%e", 1500.0), "1.50000000000000E+003"},
      {Format("%.3e", -0.000123456), "-1.23E-004"},
      {Format("%g %g %.3g", 0.1, 1e20, 1234.5), "0.1 1E20 1.23E3"},
      {Format("[%s]:%s", "交易", std::string("b")), "[交易]:b"},
      {Format("%-6s|%6s", "交易", "ab"), "交易  |    ab"},
      {Format("%.3s|%.5s", "交易所", "交易所"), "交|交易"},
      {Format("100%% %s", "done"), "100% done"},
      {Format("%f", std::numeric_limits<double>::quiet_NaN()), "NAN"},
      {Format("no conversions"), "no conversions"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// A wrong argument type, an unknown conversion and a lone % share one message; too few arguments
// have their own.
TEST(Format, RejectsWhatTheOriginalRejected) {
  struct Case {
    const char* name;
    // Held as a callable so that the exception is thrown inside the loop's try, not while the
    // table is built.
    std::function<std::string()> call;
    const char* message;
  } cases[] = {
      {"float for %d", [] { return Format("%d", 1.5); }, "Format '%d' invalid or incompatible with argument"},
      {"number for %s", [] { return Format("%s", 5); }, "Format '%s' invalid or incompatible with argument"},
      {"text for %f", [] { return Format("%f", "x"); }, "Format '%f' invalid or incompatible with argument"},
      {"unknown", [] { return Format("%q", 1); }, "Format '%q' invalid or incompatible with argument"},
      {"trailing %", [] { return Format("abc%", 1); }, "Format 'abc%' invalid or incompatible with argument"},
      {"missing", [] { return Format("%s %s", "a"); }, "No argument for format '%s %s'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3. Plain notation holds up to
// 15 integer digits and down to 0.0001; 1e15 and 0.00001 switch to an exponent written without
// plus sign or padding.
TEST(FloatToText, GeneralFormat) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1234.5, "1234.5"},
      {1.0 / 3, "0.333333333333333"},
      {100000000000000.0, "100000000000000"},
      {1e15, "1E15"},
      {123456789012345678.0, "1.23456789012346E17"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {0.1 + 0.2, "0.3"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FloatToStr(c.value), c.expected);
  }
}

}  // namespace
}  // namespace platform
