/*
 * Writes a DataPacket as one byte string and reads it back. Both directions follow one order:
 * signature, version, field definitions, row count, then the cells row by row, each behind a flag
 * byte. Cells carry no type of their own, so the field list read first decides how each one is
 * decoded. Encoder and decoder have to change together, and a change of layout needs a new
 * kVersion, the only one the decoder accepts.
 */
#include "platform/data/data_packet.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/core/date_time.h"
#include "platform/data/byte_reader.h"
#include "platform/data/byte_writer.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "CGDP";
constexpr uint8_t kVersion = 1;

// Guards the cast to FieldType in decodeDataPacket. The switch over cell types there has no
// default, so a type matching no case would leave the row a cell short.
bool validType(uint8_t type) { return type >= 1 && type <= 5; }

// A four-byte length goes before the bytes, low byte first: "ab" becomes 02 00 00 00 61 62. The
// length is checked before the cast, which would otherwise drop its high bits.
void text32(ByteWriter& w, std::string_view s) {
  if (s.size() > std::numeric_limits<uint32_t>::max()) throw DataSetError("value too long");
  w.u32(static_cast<uint32_t>(s.size()));
  w.bytes(s);
}

}  // namespace

std::string encodeDataPacket(const DataPacket& packet) {
  ByteWriter w;
  w.bytes(kMagic);
  w.u8(kVersion);
  if (packet.fields.size() > std::numeric_limits<uint16_t>::max()) throw DataSetError("too many fields");
  w.u16(static_cast<uint16_t>(packet.fields.size()));
  for (const FieldDef& field : packet.fields) {
    w.u8(static_cast<uint8_t>(field.type));
    w.u32(field.size);
    // The length is in bytes and has to fit 16 bits; 65536 would be written as 0 and the name's
    // bytes read as the next field.
    if (field.name.size() > std::numeric_limits<uint16_t>::max()) throw DataSetError("field name too long");
    w.u16(static_cast<uint16_t>(field.name.size()));
    w.bytes(field.name);
  }
  // The decoder refuses a row count above zero when there are no fields, so such a packet could
  // not be read back.
  if (packet.fields.empty() && !packet.rows.empty()) throw DataSetError("rows without fields");
  if (packet.rows.size() > std::numeric_limits<uint32_t>::max()) throw DataSetError("too many rows");
  w.u32(static_cast<uint32_t>(packet.rows.size()));
  for (const auto& row : packet.rows) {
    // Rows are written without a cell count, so a short or long row would shift every value after
    // it.
    if (row.size() != packet.fields.size()) throw DataSetError("row does not match the fields");
    for (size_t i = 0; i < row.size(); ++i) {
      const Cell& cell = row[i];
      w.u8(cell ? 1 : 0);
      // A null is its flag byte 0 and nothing more.
      if (!cell) continue;
      switch (packet.fields[i].type) {
        case FieldType::String:
        case FieldType::Blob: text32(w, std::get<std::string>(*cell)); break;
        case FieldType::Integer: w.u64(static_cast<uint64_t>(std::get<int64_t>(*cell))); break;
        case FieldType::Float:
        // The bit pattern is stored, not a text form, so the double comes back exactly.
        case FieldType::Date: w.u64(std::bit_cast<uint64_t>(std::get<double>(*cell))); break;
      }
    }
  }
  return w.take();
}

DataPacket decodeDataPacket(std::string_view bytes) {
  ByteReader r(bytes, "data packet");
  if (r.bytes(kMagic.size(), "the signature") != kMagic) r.fail("not a data packet");
  if (const uint8_t version = r.u8("the version"); version != kVersion) {
    r.fail("unknown version " + std::to_string(version));
  }
  DataPacket packet;
  const uint16_t fieldCount = r.u16("the field count");
  for (uint16_t i = 0; i < fieldCount; ++i) {
    FieldDef field;
    const uint8_t type = r.u8("a field type");
    if (!validType(type)) r.fail("unknown field type " + std::to_string(type));
    field.type = static_cast<FieldType>(type);
    field.size = r.u32("a field size");
    // The inner call runs first and takes the length, then the outer one takes that many bytes.
    field.name = std::string(r.bytes(r.u16("a field name"), "a field name"));
    packet.fields.push_back(std::move(field));
  }
  const uint32_t rowCount = r.u32("the row count");
  // Every cell takes at least its flag byte: a count the bytes cannot hold is
  // refused before any row is made.
  if (rowCount > 0 && (fieldCount == 0 || r.remaining() / fieldCount < rowCount)) {
    // With 3 fields and 10 bytes left, 10 / 3 allows 3 rows, so a count of 4 ends here. A field
    // count of zero is tested before the division.
    r.fail(std::to_string(rowCount) + " rows do not fit the packet");
  }
  for (uint32_t n = 0; n < rowCount; ++n) {
    std::vector<Cell> row;
    row.reserve(fieldCount);
    for (const FieldDef& field : packet.fields) {
      const uint8_t present = r.u8("a null flag");
      if (present > 1) r.fail("bad null flag");
      if (!present) {
        row.emplace_back();
        continue;
      }
      switch (field.type) {
        case FieldType::String:
        case FieldType::Blob: row.emplace_back(std::string(r.bytes(r.u32("a text"), "a text"))); break;
        case FieldType::Integer: row.emplace_back(static_cast<int64_t>(r.u64("an integer"))); break;
        case FieldType::Float: row.emplace_back(std::bit_cast<double>(r.u64("a number"))); break;
        case FieldType::Date: {
          const double days = std::bit_cast<double>(r.u64("a date"));
          // Eight bytes can form any double, so the range is checked before the value becomes a
          // cell.
          if (!IsDateTimeInCalendar(days)) r.fail("date outside the years 1 to 9999");
          row.emplace_back(days);
          break;
        }
      }
    }
    packet.rows.push_back(std::move(row));
  }
  // Bytes left over mean the counts and the content disagree, so the packet is refused as a whole.
  if (!r.atEnd()) r.fail("trailing bytes");
  return packet;
}

}  // namespace platform
