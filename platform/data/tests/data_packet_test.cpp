/*
 * Pins the byte layout of a data packet and checks that decoding gives back what encoding wrote
 * and refuses damaged bytes. The tests share one sample packet. The golden test spells out its
 * bytes, and the offsets patched by the damage test rest on that same layout. Damaged input is
 * largely cut or patched from one good encoding, so a refusal can be traced to the fault that was
 * planted.
 */
#include "platform/data/data_packet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/data/tests/packet_test_support.h"

namespace platform {
namespace {

using testing::hex;

// One row holds a value in every field and the other only nulls, so both states of the null flag
// are written for each of the four types.
DataPacket sample() {
  DataPacket p;
  p.fields = {{"ID", FieldType::String, 4}, {"N", FieldType::Integer, 0}, {"F", FieldType::Float, 0},
              {"D", FieldType::Date, 0}};
  p.rows.push_back({FieldValue(std::string("ab")), FieldValue(int64_t{-2}), FieldValue(1.5), FieldValue(46023.5)});
  p.rows.push_back({std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  return p;
}


TEST(DataPacket, GoldenBytes) {
  const std::string expected =
      "43474450" "01" "0400"                   // "CGDP", version 1, four fields
      "01" "04000000" "0200" "4944"            // ID: string, size 4
      "02" "00000000" "0100" "4e"              // N: integer
      "03" "00000000" "0100" "46"              // F: float
      "04" "00000000" "0100" "44"              // D: date
      "02000000"                               // two rows
      "01" "02000000" "6162"                   // "ab"
      "01" "feffffffffffffff"                  // -2
      "01" "000000000000f83f"                  // 1.5
      "01" "00000000f078e640"                  // 46023.5
      "00" "00" "00" "00";                     // all null
  EXPECT_EQ(hex(encodeDataPacket(sample())), expected);
}

TEST(DataPacket, DecodeRestoresWhatWasEncoded) {
  const DataPacket back = decodeDataPacket(encodeDataPacket(sample()));
  EXPECT_EQ(back.fields, sample().fields);
  EXPECT_EQ(back.rows, sample().rows);
  EXPECT_EQ(cellText(back.rows[0][3], FieldType::Date), "2026-01-01 12:00:00");
  EXPECT_EQ(cellText(back.rows[0][2], FieldType::Float), "1.5");
}

TEST(DataPacket, RejectsDamagedPackets) {
  const std::string good = encodeDataPacket(sample());
  std::string badType = good;
  // Offset 7 is the type byte of the first field: four bytes of signature, one of version and two
  // of field count come before it.
  badType[7] = 9;
  // The header takes 7 bytes, ID takes 9 with its two-letter name, and N, F and D take 8 each: 7 +
  // 9 + 24 = 40.
  const size_t rowCountAt = 40;  // after the signature, the version and the four fields
  // If the layout moved, the row count case would patch other bytes and could pass for the wrong
  // reason.
  ASSERT_EQ(good.substr(rowCountAt, 4), std::string("\x02\x00\x00\x00", 4));
  std::string badFlag = good;
  // The second row is all null, so the last byte of the packet is the null flag of its last cell.
  badFlag[good.size() - 1] = 2;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"wrong signature", "XXXX" + good.substr(4)},
      {"unknown version", good.substr(0, 4) + '\x02' + good.substr(5)},
      {"unknown field type", badType},
      {"cut short", good.substr(0, good.size() - 3)},
      {"trailing byte", good + '\0'},
      {"bad null flag", badFlag},
      {"more rows than bytes", good.substr(0, rowCountAt) + std::string("\xff\xff\xff\xff", 4) +
                                   good.substr(rowCountAt + 4)},
      {"rows without fields", std::string("CGDP\x01\x00\x00\x01\x00\x00\x00", 11)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(decodeDataPacket(c.bytes), DataSetError);
  }
  // A date must be a day of the years 1 to 9999: any other number has no text.
  for (const double date : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -693594.0, 2958466.0}) {
    SCOPED_TRACE(date);
    DataPacket p;
    p.fields = {{"D", FieldType::Date, 0}};
    p.rows.push_back({FieldValue(date)});
    EXPECT_THROW(decodeDataPacket(encodeDataPacket(p)), DataSetError);
  }
  // Day 0 is 1899-12-30, which makes -693593 the first day of year 1 and 2958465.99 late on the
  // last day of 9999. The refused -693594 and 2958466 lie just outside.
  for (const double date : {-693593.0, 2958465.99}) {
    DataPacket p;
    p.fields = {{"D", FieldType::Date, 0}};
    p.rows.push_back({FieldValue(date)});
    EXPECT_EQ(decodeDataPacket(encodeDataPacket(p)).rows, p.rows);
  }
  DataPacket noFields;
  noFields.rows.emplace_back();
  EXPECT_THROW(encodeDataPacket(noFields), DataSetError);
}

}  // namespace
}  // namespace platform
