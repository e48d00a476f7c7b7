/*
 * Runs FormatFloat over one table of pattern, value and expected text. Its rows move from rounding
 * and digit places through grouping, sections and quoted literals to exponents, the empty pattern
 * and NaN. A mismatch is reported with its pattern and expected text, and the rows after it still
 * run.
 */
#include "platform/core/format_float.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

// The section is chosen by the rounded value: -0.001 at two decimals is zero, so it takes the
// third section, or prints 0.00 without a sign when there is one section. An empty negative
// section falls back to the first with a minus, so -2 gives -2.00.
TEST(FormatFloat, Patterns) {
  struct Case {
    const char* pattern;
    double value;
    const char* expected;
  } cases[] = {
      // rounding: half away from zero on the value's 15 significant digits
      {"0", 0.5, "1"},
      {"0", -0.5, "-1"},
      {"0", 2.5, "3"},
      {"0.00", 2.675, "2.68"},
      {"0.00", 1.005, "1.01"},
      {"0.####", 0.00005, "0.0001"},
      {"#,##0", 999.5, "1,000"},
      // money amounts sent as whole hundredths
      {"0", 1234.56 * 100, "123456"},
      // required and optional digits
      {"000", 7, "007"},
      {"0", 123456, "123456"},
      {"0", 1e20, "100000000000000000000"},
      {"0.##", 1.5, "1.5"},
      {"0.##", 2, "2"},
      {"0.0#", 2, "2.0"},
      {"#.##", 0.5, ".5"},
      {"0.00", 1e-20, "0.00"},
      // grouping
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"#,##0.00", 0, "0.00"},
      {"#,##0", 123, "123"},
      // sections
      {"0.##;-0.##", -3.456, "-3.46"},
      {"0.00;(0.00)", -5, "(5.00)"},
      {"0.00;(0.00);'zero'", 0, "zero"},
      {"0.00;(0.00);'zero'", -0.001, "zero"},
      {"0.00", -0.001, "0.00"},
      {"0.00;;'none'", -2, "-2.00"},
      // literals
      {"'$'#,##0", 1234, "$1,234"},
      {"0.00%", 12.5, "12.50%"},
      {"\"x;=\"0;y", 3, "x;=3"},
      {"0.00' ;'", 1, "1.00 ;"},
      {"0元", 8, "8元"},
      // exponent form
      {"0.00E+00", 12345, "1.23E+04"},
      {"0.0E-0", 0.00012, "1.2E-4"},
      {"0.00E+00", 0, "0.00E+00"},
      {"0.00E+000", -98765, "-9.88E+004"},
      // no pattern, or no finite value
      {"", 0.1, "0.1"},
      {"0.00", std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.expected);
    EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected);
  }
}

}  // namespace
}  // namespace platform
