/*
 * Checks the solar-term code at several levels: the moment of a term, its civil day in China, and
 * the packed bytes and table text built from those days. The first three tests compare with fixed
 * values. The last compares the generator's text with the committed file, so a change in the
 * computation that moves no day leaves it passing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/solar_terms/solar_term_moments.h"
#include "tools/solar_terms/table_source.h"

using namespace solar_terms;

namespace {

// For January 1901, 0x96 means day 15 - 9 = 6 and day 15 + 6 = 21.
TEST(SolarTermsTest, RowsMatchThePublishedOnes) {
  const struct {
    int year;
    std::array<uint8_t, 12> bytes;
  } rows[] = {
      {1901, {0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97, 0x78, 0x79, 0x79, 0x69, 0x78, 0x77}},
      {2000, {0x96, 0xB4, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x88, 0x78, 0x87, 0x86}},
      {2024, {0x95, 0xB4, 0xA5, 0xB4, 0xA5, 0xA6, 0x97, 0x87, 0x87, 0x78, 0x87, 0x96}},
  };
  for (const auto& row : rows) EXPECT_EQ(yearRow(row.year), row.bytes) << row.year;
}

TEST(SolarTermsTest, TermDaysInChinaStandardTime) {
  const struct {
    int year, term;
    CivilDate day;
  } cases[] = {
      {2000, 0, {2000, 1, 6}},   {2000, 1, {2000, 1, 21}},  {2000, 2, {2000, 2, 4}},  {2000, 22, {2000, 12, 7}},
      {2000, 23, {2000, 12, 21}}, {2024, 1, {2024, 1, 20}}, {2024, 15, {2024, 8, 22}}, {2024, 22, {2024, 12, 6}},
  };
  for (const auto& c : cases) EXPECT_EQ(termDateCst(c.year, c.term), c.day) << c.year << " term " << c.term;
}

// The library's own positions are on the equinox of J2000; without carrying them
// to the date the 2024 equinox would come about eight hours late.
TEST(SolarTermsTest, MarchEquinoxOf2024WithinAMinuteOfTheAlmanac) {
  // 2460389.5 is midnight UT, as Julian days begin at noon; 186 minutes are added.
  const double almanac = 2460389.5 + (3 * 60 + 6) / 1440.0;  // 2024-03-20 03:06 UT
  EXPECT_LT(std::fabs(termMomentUt(2024, 5) - almanac) * 86400.0, 60.0);
}

TEST(SolarTermsTest, CommittedTableIsWhatTheGeneratorWrites) {
  const char* dir = std::getenv("TEST_DATA_DIR");
  ASSERT_NE(dir, nullptr);
  // Binary mode keeps line endings as stored, so the comparison is byte for byte.
  std::ifstream file(std::string(dir) + "/../../../controls/solar_term_table.cpp", std::ios::binary);
  ASSERT_TRUE(file) << "controls/solar_term_table.cpp is missing";
  std::stringstream committed;
  committed << file.rdbuf();
  EXPECT_EQ(committed.str(), tableSource()) << "run solar_terms controls/solar_term_table.cpp";
}

}  // namespace
