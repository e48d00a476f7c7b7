/*
 * Checks the binary packet decoder and encoder against packets spelled out byte by byte in
 * hexadecimal. The bytes helper turns readable hex into a packet, and two builders supply the
 * material: one complete packet with every field type, and a small two-field header to which tests
 * append records. The corruption test overwrites bytes at fixed offsets in a packet made with that
 * header, so a change to its layout shifts the offsets and messages expected there. The writer is
 * checked both on exact bytes and by reading its output back.
 */
#include "platform/data/binary_data_packet.h"

#include <gtest/gtest.h>

#include "platform/data/tests/packet_test_support.h"

#include <string>

#include "platform/core/gbk.h"

namespace platform {
namespace {

using testing::hex;

// Bytes from hexadecimal pairs; blanks between them are for reading.
std::string bytes(std::string_view text) {
  std::string out;
  // Blanks may stand only between pairs: "4 1" would give the bytes 04 and 01, not 41.
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return out;
}


// A packet written by hand from the format description: every field type the
// system reads, dataset properties to skip, and two records.
std::string everyTypePacket() {
  std::string note;
  // Each round adds two characters of two GBK bytes, so 100 rounds make 400 bytes, written below
  // as the length 9001 (0x0190, low byte first).
  for (int i = 0; i < 100; ++i) note += toGbk("备注");  // 400 bytes: a 2-byte length
  // A record is a status byte, then two status bits per field with the lowest bits first, then the
  // values present. Thirteen fields need 26 bits, hence four bytes. In record 2, 0x64 reads from
  // the low end as 0, 1, 2, 1: ID present, SMALL null, U not changed, OK null. In 0x54 the lowest
  // pair is 0, so NAME is present and its length 0 makes it an empty string. The header size 253
  // covers the 24 fixed bytes, the field descriptions and both properties.
  return bytes(
             "96 19 E0 BD  01 00 00 00  12 00 00 00  0D 00  02 00 00 00  03 00 00 00  FD 00"  // 13 fields, 2 records, header 253
             "02 4944  0400 0100 0000 0000"                   // ID: integer, 4 bytes
             "05 534D414C4C  0200 0100 0000 0000"             // SMALL: integer, 2 bytes
             "01 55  0100 0200 0000 0000"                     // U: unsigned, 1 byte
             "02 4F4B  0200 0300 0000 0000"                   // OK: Boolean, 2 bytes
             "04 52415445  0800 0400 0000 0000"               // RATE: float
             "03 444159  0400 0600 0000 0000"                 // DAY: date
             "02 4154  0400 0700 0000 0000"                   // AT: time
             "04 5748454E  0800 0800 0000 0000"               // WHEN: timestamp
             "04 4E414D45  0100 4900 0000 0100  05 5749445448 0200 0200 1400"  // NAME: varying, 1-byte length, WIDTH 20
             "04 4E4F5445  0200 4900 0000 0100  05 5749445448 0200 0200 9001"  // NOTE: varying, 2-byte length, WIDTH 400
             "04 434F4445  0400 0900 0000 0000"               // CODE: fixed string of 4
             "04 57494445  0200 4A00 0000 0000"               // WIDE: varying Unicode string
             "03 504943  0400 4B00 0000 0000"                 // PIC: varying bytes, 4-byte length
             "0200"                                           // two dataset properties:
             "0A 4348414E47455F4C4F47 0400 8200 03000000 01000000 00000000 04000000"  // CHANGE_LOG, array of 3
             "04 4C434944 0400 0200 04080000"                 // LCID
             // record 1: status 0, every value present
             "00 00000000"
             "F9FFFFFF  FEFF  C8  0100  000000000000F83F"     // -7, -2, 200, true, 1.5
             "B8460B00  D2034102"                             // day 739000 (2024-04-24), 10:30:15.250
             "0000A7A61309CD42") +                        // day 739000 at noon, in ms
         bytes("08") + toGbk("工商银行") + bytes("9001") + note + "AB" + bytes("00 00") +
         bytes("0400 2D4E 8765") +                            // "中文" in UTF-16
         bytes("04000000 FFD8FFE0") +
         // record 2: inserted; SMALL, OK and 8 more null, U not changed, NAME empty
         bytes("04  64 55 54 01  08000000  00");
}

TEST(BinaryDataPacket, ReadsEveryFieldTypeWithNullsAndSkipsProperties) {
  const DataPacket p = decodeBinaryDataPacket(everyTypePacket());
  ASSERT_EQ(p.fields.size(), 13u);
  // Integers of every width and the Boolean all become Integer, and date, time and timestamp all
  // become Date. Only NAME and NOTE, through their WIDTH, and the fixed string CODE get a size.
  const std::vector<FieldDef> expected{
      {"ID", FieldType::Integer},  {"SMALL", FieldType::Integer}, {"U", FieldType::Integer},
      {"OK", FieldType::Integer},  {"RATE", FieldType::Float},    {"DAY", FieldType::Date},
      {"AT", FieldType::Date},     {"WHEN", FieldType::Date},     {"NAME", FieldType::String, 20},
      {"NOTE", FieldType::String, 400}, {"CODE", FieldType::String, 4}, {"WIDE", FieldType::String},
      {"PIC", FieldType::Blob}};
  EXPECT_EQ(p.fields, expected);
  ASSERT_EQ(p.rows.size(), 2u);
  const auto& r = p.rows[0];
  auto text = [&](const std::vector<Cell>& row, size_t i) { return cellText(row[i], p.fields[i].type); };
  EXPECT_EQ(text(r, 0), "-7");
  EXPECT_EQ(text(r, 1), "-2");
  EXPECT_EQ(text(r, 2), "200");
  EXPECT_EQ(text(r, 3), "1");
  EXPECT_EQ(text(r, 4), "1.5");
  // The packet counts days from another origin: 739000 there is 45406 in a cell, a difference of
  // 693594.
  EXPECT_EQ(text(r, 5), "2024-04-24");
  // The cell is read directly because cellText rounds to whole seconds and would hide the quarter
  // second. A time without a date is just the fraction of a day.
  EXPECT_NEAR(std::get<double>(*r[6]), (10 * 3600 + 30 * 60 + 15.25) / 86400.0, 1e-12);
  EXPECT_EQ(text(r, 7), "2024-04-24 12:00:00");
  EXPECT_EQ(text(r, 8), "工商银行");
  // Measured in GBK bytes, the unit of WIDTH, not by the length of the decoded string.
  EXPECT_EQ(gbkWidth(text(r, 9)), 400u);
  // CODE fills its four bytes with "AB" and two zeros, and the zeros must not reach the text.
  EXPECT_EQ(text(r, 10), "AB");
  EXPECT_EQ(text(r, 11), "中文");
  EXPECT_EQ(text(r, 12), std::string("\xFF\xD8\xFF\xE0"));

  const auto& second = p.rows[1];
  EXPECT_EQ(text(second, 0), "8");
  EXPECT_FALSE(second[1].has_value());
  EXPECT_FALSE(second[2].has_value()) << "not changed, with no original before it";
  EXPECT_TRUE(second[8].has_value()) << "an empty string is no null";
  EXPECT_EQ(text(second, 8), "");
  // These are the fields whose status bits are 1, apart from SMALL, which is checked above.
  for (size_t i : {3, 4, 5, 6, 7, 9, 10, 11, 12}) EXPECT_FALSE(second[i].has_value()) << i;
}

// One string field "A" (1-byte length) and one integer field "N".
std::string twoFieldHeader(int records) {
  // The fixed part takes bytes 0 to 23, with the record count at 14 and the header size at 22.
  // Field A is described at 24 and field N at 34, in ten bytes each, and the property count at 44
  // ends the header at 46 (0x2E). The record count is written as a single byte, so it must stay
  // below 256.
  return bytes("96 19 E0 BD  01000000 12000000 0200") + std::string(1, static_cast<char>(records)) +
         bytes("000000 03000000 2E00"
               "01 41 0100 4900 0000 0000"
               "01 4E 0400 0100 0000 0000"
               "0000");
}

TEST(BinaryDataPacket, ChangePacketsMergeOriginalsAndDropDeletedRows) {
  // In the second record the bits 0x02 mean A is not changed and N is present, so A comes from the
  // original before it and N becomes 2. The original and the modified record yield one row, the
  // deleted one none, and the inserted one, with bits 0x05 for two nulls, the second row.
  const std::string packet = twoFieldHeader(4) +
                             bytes("01 00 01 61 01000000") +  // original: "a", 1
                             bytes("08 02 02000000") +        // modified: A not changed, N = 2
                             bytes("02 00 01 62 03000000") +  // deleted
                             bytes("04 05");                 // inserted, both null
  const DataPacket p = decodeBinaryDataPacket(packet);
  ASSERT_EQ(p.rows.size(), 2u);
  EXPECT_EQ(cellText(p.rows[0][0], FieldType::String), "a");
  EXPECT_EQ(cellText(p.rows[0][1], FieldType::Integer), "2");
  EXPECT_FALSE(p.rows[1][0].has_value());
}

// A writer may pad the header past the field descriptions: the records start
// where the header size says.
TEST(BinaryDataPacket, RecordsStartAtTheHeaderSizeAfterPadding) {
  std::string packet = twoFieldHeader(1);
  // Byte 22 is the low byte of the header size: 46 + 3 = 49, just past the three zero bytes added
  // next.
  packet[22] = static_cast<char>(packet[22] + 3);
  packet += bytes("000000") + bytes("00 00 01 61 01000000");
  const DataPacket p = decodeBinaryDataPacket(packet);
  ASSERT_EQ(p.rows.size(), 1u);
  EXPECT_EQ(cellText(p.rows[0][0], FieldType::String), "a");
  EXPECT_EQ(cellText(p.rows[0][1], FieldType::Integer), "1");
}

TEST(BinaryDataPacket, RefusesCorruptPacketsNamingTheOffset) {
  // The record starts at 46 with its status, followed by the field bits at 47, the length of A at
  // 48, its one byte at 49 and N at 50 to 53, which makes 54 bytes in all.
  const std::string good = twoFieldHeader(1) + bytes("00 00 01 61 01000000");
  ASSERT_NO_THROW(decodeBinaryDataPacket(good));
  // Overwrites without changing the length, so every other offset stays as it was.
  auto changed = [&](size_t at, std::string_view with) {
    std::string out = good;
    out.replace(at, with.size(), with);
    return out;
  };
  // The offset expected is where the faulty item starts, not always the byte that was changed:
  // faults in field N name 34, where its description begins, though the changed bytes are 36 and
  // 38. A string that runs out of bytes is reported at its first byte, 49, but one longer than its
  // WIDTH at its length byte, 50. The timestamp case holds a NaN at 38, after a 36-byte header and
  // two status bytes.
  const struct {
    const char* what;
    std::string packet;
    const char* message;
  } cases[] = {
      {"signature", changed(0, bytes("97")), "wrong signature at byte 0"},
      {"header size beyond the end", changed(22, bytes("FF00")), "header size 255 points outside the packet at byte 22"},
      {"header size short of the fields", changed(22, bytes("2C00")), "header size says 44 at byte 46"},
      {"BCD field", changed(38, bytes("05")), "field 'N': BCD fields are not used at byte 34"},
      {"nested field", changed(38, bytes("0E")), "field 'N': nested tables are not used at byte 34"},
      {"integer of 3 bytes", changed(36, bytes("03")), "field 'N': size 3 for an integer at byte 34"},
      {"string runs past the end", changed(48, bytes("09")), "packet ends inside the value of field 'A' at byte 49"},
      {"cell status 3", changed(47, bytes("03")), "status code 3 for field 'A' at byte 47"},
      {"record status", changed(46, bytes("10")), "unknown record status 16 at byte 46"},
      {"more records than bytes", changed(14, bytes("09")), "9 records cannot fit the 8 bytes left at byte 46"},
      {"bytes left over", good + "x", "1 bytes left over at byte 54"},
      {"truncated", good.substr(0, 52), "packet ends inside the value of field 'N' at byte 50"},
      {"string past its WIDTH",
       bytes("96 19 E0 BD 01000000 12000000 0100 01000000 03000000 3000"
             "01 43 0100 4900 0000 0100 05 5749445448 0200 0200 0200 0000  00 00 03 616263"),
       "the value of field 'C' is longer than its WIDTH 2 at byte 50"},
      {"timestamp not a number",
       bytes("96 19 E0 BD 01000000 12000000 0100 01000000 03000000 2400 01 54 0800 0800 0000 0000 0000 00 00 "
             "000000000000F87F"),
       "the value of field 'T' is not a number at byte 38"},
  };
  for (const auto& c : cases) testing::expectRefused(decodeBinaryDataPacket, c.packet, c.message, c.what);
}

TEST(BinaryDataPacket, WritesWhatItReadsBack) {
  DataPacket p;
  p.fields = {{"NAME", FieldType::String, 0}, {"N", FieldType::Integer}, {"BIG", FieldType::Integer},
              {"RATE", FieldType::Float}, {"DAY", FieldType::Date}, {"PIC", FieldType::Blob}};
  // 1 << 40 does not fit 32 bits, and the blob is given its length because it starts with a zero
  // byte. The fractions used here are exact in binary, so the rows can be compared for equality.
  p.rows.push_back({FieldValue(std::string("银行")), FieldValue(int64_t{-3}), FieldValue(int64_t{1} << 40),
                    FieldValue(2.25), FieldValue(45406.5), FieldValue(std::string("\x00\x01", 2))});
  // Mixes nulls with a date before day 0, so both signs of a date make the round trip.
  p.rows.push_back({std::nullopt, std::nullopt, std::nullopt, std::nullopt, FieldValue(-1.25), std::nullopt});
  const std::string written = encodeBinaryDataPacket(p);
  // Six fields, two records and a header size of 0x6E = 110: 24 fixed bytes, 84 for the field
  // descriptions and 2 for the property count.
  EXPECT_EQ(hex(written.substr(0, 24)), "9619e0bd" "01000000" "12000000" "0600" "02000000" "03000000" "6e00");
  // NAME: a varying string with a 1-byte length and the width of its longest value.
  EXPECT_EQ(hex(written.substr(24, 25)), "044e414d450100490000000100055749445448020002000400");
  const DataPacket back = decodeBinaryDataPacket(written);
  // The field had no limit, but the written WIDTH is that of its longest value, two characters of
  // two GBK bytes, so it reads back as 4.
  p.fields[0].size = 4;
  EXPECT_EQ(back.fields, p.fields);
  EXPECT_EQ(back.rows, p.rows);
}

// A value the packet cannot carry as it is must not be written changed.
TEST(BinaryDataPacket, WriterRefusesValuesItCannotCarryNamingTheField) {
  // The first value needs four GBK bytes where two are allowed. The second would fit its width of
  // 20, so only the character can be the cause, and the third shows that the check does not depend
  // on a width being set.
  const struct {
    const char* what;
    FieldDef field;
    std::string value;
    const char* message;
  } cases[] = {
      {"wider than its field", {"CODE", FieldType::String, 2}, "工商", "value too long for field 'CODE'"},
      {"a character GBK lacks", {"NOTE", FieldType::String, 20}, "emoji 😀", "a value of field 'NOTE' holds characters GBK cannot hold"},
      {"same, without a width", {"NAME", FieldType::String, 0}, "笑 😀", "a value of field 'NAME' holds characters GBK cannot hold"},
  };
  for (const auto& c : cases) {
    DataPacket p;
    p.fields = {c.field};
    p.rows.push_back({FieldValue(c.value)});
    testing::expectRefused(encodeBinaryDataPacket, p, c.message, c.what);
  }
}

}  // namespace
}  // namespace platform
