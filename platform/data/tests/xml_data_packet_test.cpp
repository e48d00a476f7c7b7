/*
 * Checks the reader of XML data packets from both sides. One table with a column of each supported
 * kind is read in several encodings and must give the same fields and cells each time. A list of
 * faulty documents must each be refused with a message that names the row, the field or the
 * missing element. The faults are built on a shared opening, so a case shows little more than what
 * is wrong with it.
 */
#include "platform/data/xml_data_packet.h"

#include <gtest/gtest.h>

#include "platform/data/tests/packet_test_support.h"

#include <string>

#include "platform/core/gbk.h"

namespace platform {
namespace {

// Every field type the readers map, and a row that leaves two of them out.
std::string everyTypeTable(const std::string& declaration) {
  // The declaration comes from the caller, so one table can be tried with and without a stated
  // encoding. The text here is UTF-8; a caller that wants GBK converts the whole result.
  return declaration +
         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
         "<FIELD attrname=\"CODE\" fieldtype=\"string\" WIDTH=\"10\"/>"
         "<FIELD attrname=\"NAME\" fieldtype=\"string.uni\" WIDTH=\"20\"/>"
         "<FIELD attrname=\"N\" fieldtype=\"i4\"/>"
         "<FIELD attrname=\"BIG\" fieldtype=\"i8\"/>"
         "<FIELD attrname=\"U\" fieldtype=\"ui2\"/>"
         "<FIELD attrname=\"RATE\" fieldtype=\"r8\"/>"
         "<FIELD attrname=\"PRICE\" fieldtype=\"fixed\" DECIMALS=\"2\"/>"
         "<FIELD attrname=\"OK\" fieldtype=\"boolean\"/>"
         "<FIELD attrname=\"DAY\" fieldtype=\"date\"/>"
         "<FIELD attrname=\"AT\" fieldtype=\"time\"/>"
         "<FIELD attrname=\"STAMP\" fieldtype=\"dateTime\"/>"
         "<FIELD attrname=\"MEMO\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
         "<FIELD attrname=\"PIC\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
         "</FIELDS><PARAMS LCID=\"2052\"/></METADATA><ROWDATA>"
         "<ROW CODE=\"CHN\" NAME=\"中国\" N=\"-5\" BIG=\"10000000000\" U=\"65535\" RATE=\"6.25\" PRICE=\"12.50\" "
         "OK=\"TRUE\" DAY=\"20240424\" AT=\"10:30:15250\" STAMP=\"20240424T12:00:00000\" MEMO=\"备注\" PIC=\"/9j/4A==\"/>"
         "<ROW CODE=\"HKG\" OK=\"false\" AT=\"08:00:00\"/>"
         "<ROW CODE=\"GONE\" RowState=\"2\"/>"
         "</ROWDATA></DATAPACKET>";
}

// All three files must yield the same packet. The one that neither declares an encoding nor starts
// with a byte order mark goes through the reader's own GBK conversion, while the declared ones are
// left to the XML parser.
TEST(XmlDataPacket, ReadsEveryFieldTypeInUtf8AndGbk) {
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"UTF-8 declared", everyTypeTable("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")},
      {"GBK without a declared encoding", toGbk(everyTypeTable("<?xml version=\"1.0\" standalone=\"yes\"?>"))},
      {"GBK declared", toGbk(everyTypeTable("<?xml version=\"1.0\" encoding=\"GBK\"?>"))},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    const DataPacket p = decodeXmlDataPacket(file.bytes);
    // NAME has a WIDTH of 20 characters and becomes a field of size 40, counted in GBK bytes.
    // Booleans turn into integers, and date, time and dateTime all share one field type. The text
    // memo is a string and only the binary one a blob.
    const std::vector<FieldDef> expected{
        {"CODE", FieldType::String, 10}, {"NAME", FieldType::String, 40}, {"N", FieldType::Integer},
        {"BIG", FieldType::Integer},     {"U", FieldType::Integer},        {"RATE", FieldType::Float},
        {"PRICE", FieldType::Float},     {"OK", FieldType::Integer},       {"DAY", FieldType::Date},
        {"AT", FieldType::Date},         {"STAMP", FieldType::Date},       {"MEMO", FieldType::String},
        {"PIC", FieldType::Blob}};
    ASSERT_EQ(p.fields, expected);
    ASSERT_EQ(p.rows.size(), 2u) << "the deleted row is left out";
    // A cell does not know its own field type, so the text is made with the type of the column at
    // the same index.
    auto text = [&](size_t row, size_t i) { return cellText(p.rows[row][i], p.fields[i].type); };
    // Expected texts of the first row. The time of day has no date, so it falls on day zero,
    // 1899-12-30, and its 250 milliseconds are not shown. The price "12.50" is held as a number
    // and loses its last zero. The picture's Base64 text gives the four bytes FF D8 FF E0.
    const std::vector<std::string> first{"CHN",  "中国",       "-5",         "10000000000", "65535",
                                         "6.25", "12.5",       "1",          "2024-04-24",  "1899-12-30 10:30:15",
                                         "2024-04-24 12:00:00", "备注", "\xFF\xD8\xFF\xE0"};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(text(0, i), first[i]) << p.fields[i].name;
    EXPECT_EQ(text(1, 0), "HKG");
    EXPECT_EQ(text(1, 7), "0");
    EXPECT_EQ(text(1, 9), "1899-12-30 08:00:00");
    // The second row has no NAME. A null differs from an empty text, so the cell must hold no
    // value at all.
    EXPECT_FALSE(p.rows[1][1].has_value()) << "a missing attribute is a null";
    EXPECT_FALSE(p.rows[1][12].has_value());
  }
}

// The limits are tried just past their edge where that tells most: 4294967296 is one more than a
// ui4 holds. The two width cases put a row that fits first. "工商" fills 4 GBK bytes and "工商银" needs
// 6; "中国" counts as 2 characters although it takes 4 bytes, and "abc" as 3. Rows are numbered from
// 1, so the failing one is ROW 2.
TEST(XmlDataPacket, RefusesWhatIsNoPacketNamingThePlace) {
  // Ends inside the open FIELDS element, so each case built on it must add its own fields and
  // close the elements.
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET><METADATA><FIELDS>";
  const struct {
    const char* what;
    std::string bytes;
    // Only a part of the message, searched for anywhere in the error text, so the wording around
    // it may change freely.
    const char* message;
  } cases[] = {
      {"syntax", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET><METADATA>", "line 1, column"},
      {"other root", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TABLE/>", "no DATAPACKET element"},
      {"no fields", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET/>", "no METADATA/FIELDS element"},
      {"field without a name", head + "<FIELD fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>",
       "FIELD 1 has no attrname"},
      {"nested table", head + "<FIELD attrname=\"D\" fieldtype=\"nested\"/></FIELDS></METADATA></DATAPACKET>",
       "FIELD 1 ('D') has the field type 'nested'"},
      {"bad integer",
       head + "<FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA><ROW N=\"1\"/><ROW N=\"x1\"/>"
              "</ROWDATA></DATAPACKET>",
       "ROW 2, field 'N': 'x1' is not an integer"},
      {"i1 past its range",
       head + "<FIELD attrname=\"N\" fieldtype=\"i1\"/></FIELDS></METADATA><ROWDATA><ROW N=\"300\"/>"
              "</ROWDATA></DATAPACKET>",
       "ROW 1, field 'N': '300' is not an integer from -128 to 127"},
      {"ui1 below zero",
       head + "<FIELD attrname=\"N\" fieldtype=\"ui1\"/></FIELDS></METADATA><ROWDATA><ROW N=\"-1\"/>"
              "</ROWDATA></DATAPACKET>",
       "ROW 1, field 'N': '-1' is not an integer from 0 to 255"},
      {"ui4 past its range",
       head + "<FIELD attrname=\"N\" fieldtype=\"ui4\"/></FIELDS></METADATA><ROWDATA><ROW N=\"4294967296\"/>"
              "</ROWDATA></DATAPACKET>",
       "'4294967296' is not an integer from 0 to 4294967295"},
      {"rows without fields", head + "</FIELDS></METADATA><ROWDATA><ROW/></ROWDATA></DATAPACKET>",
       "ROWDATA has rows, but FIELDS names no field"},
      {"string past its WIDTH in GBK bytes",
       head + "<FIELD attrname=\"C\" fieldtype=\"string\" WIDTH=\"4\"/></FIELDS></METADATA><ROWDATA>"
              "<ROW C=\"工商\"/><ROW C=\"工商银\"/></ROWDATA></DATAPACKET>",
       "ROW 2, field 'C': '工商银' is not a text of at most 4 bytes in GBK"},
      {"string.uni past its WIDTH in characters",
       head + "<FIELD attrname=\"C\" fieldtype=\"string.uni\" WIDTH=\"2\"/></FIELDS></METADATA><ROWDATA>"
              "<ROW C=\"中国\"/><ROW C=\"abc\"/></ROWDATA></DATAPACKET>",
       "ROW 2, field 'C': 'abc' is not a text of at most 2 characters"},
      {"bad date",
       head + "<FIELD attrname=\"D\" fieldtype=\"date\"/></FIELDS></METADATA><ROWDATA><ROW D=\"20240230\"/>"
              "</ROWDATA></DATAPACKET>",
       "ROW 1, field 'D': '20240230' is not a date yyyymmdd"},
  };
  // The reader must throw DataSetError in every case; another type of exception would escape the
  // helper and fail the test.
  for (const auto& c : cases) testing::expectRefused(decodeXmlDataPacket, c.bytes, c.message, c.what);
}

}  // namespace
}  // namespace platform
