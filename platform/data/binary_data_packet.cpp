/*
 * Converts between a binary table packet and a DataPacket of fields and rows. Decoding reads the
 * header, the field descriptions and the dataset properties, then the records, where a mask tells
 * which cells carry a value and the field list tells how to read them. Encoding first passes over
 * the fields to settle each column's size and width, then over the rows, which rely on those
 * figures. Narrow text is GBK in the packet and UTF-8 in memory.
 */
#include "platform/data/binary_data_packet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/date_time.h"
#include "platform/core/gbk.h"
#include "platform/data/byte_reader.h"
#include "platform/data/byte_writer.h"

namespace platform {
namespace {

constexpr std::string_view kSignature = "\x96\x19\xE0\xBD";
// The fixed part that decode() reads: 4 + 4 + 4 + 2 + 4 + 4 + 2 bytes. The record count therefore
// starts at offset 14 and the header size at 22.
constexpr size_t kHeaderBytes = 24;
// The platform's day number of 1899-12-30, day 0 of a date value.
constexpr int64_t kDayZero = 693594;
constexpr double kMsPerDayValue = 86400000.0;

// Field type codes: the low six bits, and the two flag bits.
enum : uint16_t {
  kInteger = 1, kUnsigned = 2, kBoolean = 3, kFloat = 4, kBcd = 5, kDate = 6, kTime = 7,
  kTimeStamp = 8, kString = 9, kUnicode = 10, kBytes = 11, kAdt = 12, kArray = 13, kNested = 14,
  kReference = 15,
  // The flags lie above the low six bits: a varying string is 9 | 0x40 = 0x49.
  kVarying = 0x40, kArrayFlag = 0x80,
};

// Record status bits and the two-bit cell codes.
enum : uint8_t { kOriginal = 0x01, kDeleted = 0x02, kModified = 0x08, kKnownStatus = 0x01 | 0x02 | 0x04 | 0x08 | 0x20 | 0x40 };
enum : unsigned { kValue = 0, kNull = 1, kNotChanged = 2 };

// A field as the packet describes it, with the definition handed to the caller. The size is the
// bytes of one value, or of the length prefix when the field is varying; base is the type code
// without its flags.
struct WireField {
  std::string name;
  uint16_t base = 0;
  bool varying = false;
  uint16_t size = 0;
  FieldDef def;
};

// Reads little-endian 16-bit units and writes one to four bytes for each character.
std::string utf16ToUtf8(std::string_view bytes) {
  std::string out;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t c = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        // A surrogate pair makes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The second unit is skipped here, the first by the loop.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The fixed-width string ends at its first NUL.
std::string_view beforeNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// A date value from a day number and the milliseconds of that day: before
// 1899-12-30 the whole part counts back while the fraction adds time forward.
double dateValue(int64_t dayNumber, double msOfDay) {
  // Day 693593 at noon gives -1 - 0.5 = -1.5, which stands for 1899-12-29 12:00.
  const double days = static_cast<double>(dayNumber - kDayZero);
  const double fraction = msOfDay / kMsPerDayValue;
  return days >= 0 ? days + fraction : days - fraction;
}

// Decodes one packet, once: the reader only moves on through the bytes and the field list only
// grows. The fields must be complete before the first record, since masks and values are read by
// them.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : r_(bytes, "binary data packet"), size_(bytes.size()) {}

  DataPacket decode() {
    if (r_.bytes(4, "the signature") != kSignature) r_.failAt(0, "not a binary data packet: wrong signature");
    r_.u32("the header");
    r_.u32("the header");
    const uint16_t fieldCount = r_.u16("the field count");
    const uint32_t recordCount = r_.u32("the record count");
    if (recordCount > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) r_.failAt(14, "negative record count");
    r_.u32("the header");
    const uint16_t headerSize = r_.u16("the header size");
    // Checked before anything relies on it: the records must start behind the fixed header and
    // inside the packet.
    if (headerSize < kHeaderBytes || headerSize > size_) {
      r_.failAt(22, "header size " + std::to_string(headerSize) + " points outside the packet");
    }
    for (uint16_t i = 0; i < fieldCount; ++i) fields_.push_back(readField());
    const uint16_t propertyCount = r_.u16("the dataset properties");
    for (uint16_t i = 0; i < propertyCount; ++i) readProperty();
    // A writer may pad the header; the records start where it says.
    if (r_.position() > headerSize) {
      r_.fail("the fields end here, but the header size says " + std::to_string(headerSize));
    }
    r_.seek(headerSize);
    DataPacket packet;
    for (const WireField& field : fields_) packet.fields.push_back(field.def);
    readRecords(recordCount, packet);
    // Counts and sizes must account for every byte, so a rest after the last record is an error.
    if (!r_.atEnd()) r_.fail(std::to_string(r_.remaining()) + " bytes left over");
    return packet;
  }

 private:
  // The number stays 0 for array, varying and longer properties; their bytes are read past.
  struct Property {
    std::string name;
    uint64_t number = 0;  // for a plain property of up to 8 bytes
  };

  WireField readField() {
    const size_t start = r_.position();
    WireField field;
    field.name = fromGbk(r_.bytes(r_.u8("a field name"), "a field name"));
    field.size = r_.u16("the size of field '" + field.name + "'");
    const uint16_t type = r_.u16("the type of field '" + field.name + "'");
    r_.u16("the attributes of field '" + field.name + "'");
    const uint16_t propertyCount = r_.u16("the properties of field '" + field.name + "'");
    std::optional<uint64_t> width;
    // Every property is read even if its name is of no interest, because the next item starts
    // where it ends. Of several WIDTH properties the last one counts.
    for (uint16_t i = 0; i < propertyCount; ++i) {
      const Property property = readProperty();
      if (sameTextAscii(property.name, "WIDTH")) width = property.number;
    }
    field.base = type & 0x3F;
    field.varying = (type & kVarying) != 0;
    field.def.name = field.name;
    // This sets the definition's type, which the test below reads.
    checkType(field, type, start);
    // A varying string's width is its WIDTH property; a fixed one's is its own size.
    if (field.def.type == FieldType::String) {
      // Without a WIDTH the size is 0: values are then read without a length limit, and encoding
      // measures them instead.
      field.def.size = field.varying ? static_cast<uint32_t>(width.value_or(0)) : field.size;
    }
    return field;
  }

  // Maps the packet's type to a FieldType and refuses sizes that readValue could not handle; the
  // shift for signed integers, for one, needs 1 to 8 bytes. Errors point to the start of the
  // field's description.
  void checkType(WireField& field, uint16_t type, size_t at) {
    auto refuse = [&](const std::string& why) { r_.failAt(at, "field '" + field.name + "': " + why); };
    if (type & kArrayFlag) refuse("array fields are not used");
    const uint16_t s = field.size;
    const bool wholeSize = s == 1 || s == 2 || s == 4 || s == 8;
    switch (field.base) {
      case kInteger:
      case kBoolean:
        if (!wholeSize) refuse("size " + std::to_string(s) + " for an integer");
        field.def.type = FieldType::Integer;
        return;
      case kUnsigned:
        if (!wholeSize) refuse("size " + std::to_string(s) + " for an integer");
        field.def.type = FieldType::Integer;
        return;
      case kFloat:
        if (s != 8) refuse("size " + std::to_string(s) + " for a float");
        field.def.type = FieldType::Float;
        return;
      case kDate:
      case kTime:
        if (s != 4) refuse("size " + std::to_string(s) + " for a date or time");
        field.def.type = FieldType::Date;
        return;
      case kTimeStamp:
        if (s != 8) refuse("size " + std::to_string(s) + " for a timestamp");
        field.def.type = FieldType::Date;
        return;
      case kString:
      case kUnicode:
      case kBytes:
        // For a varying field the size is that of the length prefix, so 1, 2 or 4; a fixed value
        // may have any size but 0.
        if (field.varying ? (s != 1 && s != 2 && s != 4) : s == 0) {
          refuse("size " + std::to_string(s) + (field.varying ? " for a length prefix" : " for a fixed value"));
        }
        field.def.type = field.base == kBytes ? FieldType::Blob : FieldType::String;
        return;
      case kBcd: refuse("BCD fields are not used"); return;
      case kAdt: refuse("ADT fields are not used"); return;
      case kArray: refuse("array fields are not used"); return;
      case kNested: refuse("nested tables are not used"); return;
      case kReference: refuse("reference fields are not used"); return;
      default: refuse("unknown field type " + std::to_string(type)); return;
    }
  }

  // Three layouts follow the name, size and type: an array has a count and then its elements, a
  // varying value has a length prefix, a plain value has just its bytes. The reader must end
  // exactly behind each of them.
  Property readProperty() {
    Property property;
    property.name = std::string(r_.bytes(r_.u8("a property name"), "a property name"));
    const std::string what = "property '" + property.name + "'";
    const uint16_t size = r_.u16(what);
    const uint16_t type = r_.u16(what);
    if (type & kArrayFlag) {
      const uint32_t count = r_.u32(what);
      // Dividing avoids an overflow of count times size before the check; a size of 0 is left out
      // as it would divide by zero.
      if (size != 0 && count > r_.remaining() / size) r_.fail(what + " runs past the end");
      r_.bytes(static_cast<size_t>(count) * size, what);
    } else if (type & kVarying) {
      if (size != 1 && size != 2 && size != 4) r_.fail(what + ": length prefix of " + std::to_string(size) + " bytes");
      r_.bytes(r_.little(size, what), what);
    } else if (size <= 8) {
      property.number = r_.little(size, what);
    } else {
      r_.bytes(size, what);
    }
    return property;
  }

  void readRecords(uint32_t count, DataPacket& packet) {
    // Two bits per field, four fields to a byte, rounded up: 5 fields need 2 bytes.
    const size_t maskBytes = (fields_.size() + 3) / 4;
    // Even a record of nulls takes its status byte and mask, which bounds the count. With 5 fields
    // and 30 bytes left, at most 10 records fit.
    if (count > r_.remaining() / (1 + maskBytes)) {
      r_.fail(std::to_string(count) + " records cannot fit the " + std::to_string(r_.remaining()) + " bytes left");
    }
    // An original row waits here until the next record shows whether it was modified.
    std::optional<std::vector<Cell>> original;
    for (uint32_t n = 0; n < count; ++n) {
      const size_t start = r_.position();
      const uint8_t status = r_.u8("a record status");
      if (status & ~kKnownStatus) r_.failAt(start, "unknown record status " + std::to_string(status));
      const std::string_view mask = r_.bytes(maskBytes, "a record's null flags");
      std::vector<Cell> row;
      std::vector<bool> unchanged(fields_.size(), false);
      for (size_t i = 0; i < fields_.size(); ++i) {
        // Field 5 has its code in byte 1, shifted by 2 bits.
        const unsigned code = (static_cast<unsigned char>(mask[i / 4]) >> (2 * (i % 4))) & 3;
        if (code == 3) r_.failAt(start + 1 + i / 4, "status code 3 for field '" + fields_[i].name + "'");
        unchanged[i] = code == kNotChanged;
        // A cell without a value takes no bytes in the record. Null and not changed both give an
        // empty cell here, so unchanged keeps the difference for the merge below.
        row.push_back(code == kValue ? readValue(fields_[i]) : Cell{});
      }
      // A packet of changes holds an original row before its modified one,
      // which names only what changed.
      if ((status & kModified) && original) {
        // The original (7, "a") followed by (8, not changed) gives the one row (8, "a"); the
        // original itself is then dropped.
        for (size_t i = 0; i < row.size(); ++i) {
          if (unchanged[i]) row[i] = (*original)[i];
        }
        original.reset();
      } else if (original) {
        // The record is no modification, so the waiting original is a row of its own and goes out
        // first, which keeps the order.
        packet.rows.push_back(std::move(*original));
        original.reset();
      }
      // Deleted records are left out only now, because their cells had to be read to reach the
      // next record.
      if (status & kDeleted) continue;
      if (status & kOriginal) {
        original = std::move(row);
        continue;
      }
      packet.rows.push_back(std::move(row));
    }
    // An original in the last record has no successor to release it.
    if (original) packet.rows.push_back(std::move(*original));
  }

  // Reads one cell at the current position and relies on checkType having accepted the field.
  // Numbers and dates return from the first switch; strings and bytes go on to share the length
  // handling below.
  Cell readValue(const WireField& field) {
    const size_t start = r_.position();
    const std::string what = "the value of field '" + field.name + "'";
    switch (field.base) {
      case kInteger: {
        const uint64_t raw = r_.little(field.size, what);
        // Moves the value's top bit to bit 63 and back to extend the sign: one byte 0xFF is
        // shifted by 56 and becomes -1.
        const int shift = 64 - 8 * field.size;
        return FieldValue(static_cast<int64_t>(raw << shift) >> shift);
      }
      case kUnsigned: {
        const uint64_t raw = r_.little(field.size, what);
        // Cells hold signed 64-bit integers, so the upper half of an 8-byte unsigned range has no
        // place.
        if (raw > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) r_.failAt(start, what + " is too large");
        return FieldValue(static_cast<int64_t>(raw));
      }
      case kBoolean: return FieldValue(int64_t{r_.little(field.size, what) != 0});
      case kFloat: return FieldValue(std::bit_cast<double>(r_.u64(what)));
      case kDate: {
        const auto day = static_cast<int32_t>(r_.u32(what));
        return checkedDate(dateValue(day, 0), start, what);
      }
      case kTime: {
        const auto ms = static_cast<int32_t>(r_.u32(what));
        if (ms < 0 || ms >= 86400000) r_.failAt(start, what + ": " + std::to_string(ms) + " ms is no time of day");
        // A time alone is a fraction of a day: 43200000 ms becomes 0.5.
        return FieldValue(ms / kMsPerDayValue);
      }
      case kTimeStamp: {
        const double ms = std::bit_cast<double>(r_.u64(what));
        if (!std::isfinite(ms)) r_.failAt(start, what + " is not a number");
        // Rounding down keeps the rest of the day from being negative, even for a timestamp below
        // zero.
        const double day = std::floor(ms / kMsPerDayValue);
        // A rough bound before the cast to an integer, which is undefined for a double out of its
        // range; checkedDate then applies the exact one.
        if (std::fabs(day) > 1e7) r_.failAt(start, what + " lies outside the years 1 to 9999");
        return checkedDate(dateValue(static_cast<int64_t>(day), ms - day * kMsPerDayValue), start, what);
      }
      default: break;
    }
    const std::string_view bytes =
        field.varying ? r_.bytes(r_.little(field.size, what + "'s length"), what) : r_.bytes(field.size, what);
    switch (field.base) {
      case kString:
        // As the writer would refuse it: a value it could not write back.
        if (field.varying && field.def.size > 0 && bytes.size() > field.def.size) {
          r_.failAt(start, what + " is longer than its WIDTH " + std::to_string(field.def.size));
        }
        // A fixed string is cut at its NUL before conversion; a varying one is taken at its full
        // length.
        return FieldValue(fromGbk(field.varying ? bytes : beforeNul(bytes)));
      case kUnicode: {
        if (bytes.size() % 2 != 0) r_.failAt(start, what + ": odd length for a Unicode string");
        std::string text = utf16ToUtf8(bytes);
        // Cut only after conversion, since in UTF-16 plain ASCII letters already contain zero
        // bytes.
        if (!field.varying) text = std::string(beforeNul(text));
        return FieldValue(std::move(text));
      }
      default: return FieldValue(std::string(bytes));
    }
  }

  Cell checkedDate(double value, size_t at, const std::string& what) {
    if (!IsDateTimeInCalendar(value)) r_.failAt(at, what + " lies outside the years 1 to 9999");
    return FieldValue(value);
  }

  ByteReader r_;
  size_t size_;
  std::vector<WireField> fields_;
};

// The field's size, or the GBK width of its longest value when it has none.
uint32_t stringWidth(const DataPacket& packet, size_t column) {
  if (packet.fields[column].size > 0) return packet.fields[column].size;
  // Starting at 1 gives a column without text a width as well; the encoder takes 0 to mean that
  // the field is no string.
  size_t widest = 1;
  for (const auto& row : packet.rows) {
    if (row[column]) widest = std::max(widest, gbkWidth(std::get<std::string>(*row[column])));
  }
  return static_cast<uint32_t>(widest);
}

// Empty cells do not matter, so a column with no values at all counts as fitting.
bool fitsInt32(const DataPacket& packet, size_t column) {
  return std::all_of(packet.rows.begin(), packet.rows.end(), [&](const auto& row) {
    if (!row[column]) return true;
    const int64_t v = std::get<int64_t>(*row[column]);
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
  });
}

// Milliseconds of the timestamp for a date value (see dateValue).
double timeStampMs(double value) {
  // Undoes dateValue: -1.5 splits into whole day -1 and 43200000 ms, which is noon of day 693593.
  const double whole = std::trunc(value);
  const double ms = std::round(std::fabs(value - whole) * kMsPerDayValue);
  return (whole + static_cast<double>(kDayZero)) * kMsPerDayValue + ms;
}

// A character GBK lacks would be written as "?": the value is refused instead.
std::string gbkText(std::string_view text, const std::string& what) {
  std::size_t lost = 0;
  std::string gbk = toGbk(text, lost);
  if (lost > 0) throw DataSetError(what + " holds characters GBK cannot hold");
  return gbk;
}

// The prefix must be wide enough for the length; for strings the width check before the call sees
// to that.
void writeVarying(ByteWriter& w, int prefix, std::string_view bytes) {
  w.little(bytes.size(), prefix);
  w.bytes(bytes);
}

}  // namespace

DataPacket decodeBinaryDataPacket(std::string_view bytes) { return Decoder(bytes).decode(); }

std::string encodeBinaryDataPacket(const DataPacket& packet) {
  // Both counts are checked before they are narrowed; the row limit is the one the decoder
  // applies.
  if (packet.fields.size() > std::numeric_limits<uint16_t>::max()) throw DataSetError("too many fields");
  if (packet.rows.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) throw DataSetError("too many rows");
  ByteWriter w;
  w.bytes(kSignature);
  w.u32(1);
  w.u32(18);
  w.u16(static_cast<uint16_t>(packet.fields.size()));
  w.u32(static_cast<uint32_t>(packet.rows.size()));
  w.u32(3);
  w.u16(0);  // the header size, once known
  // Bytes per length prefix (strings, blobs) or per value (integers), and
  // the widths of the string fields: each found once, not once per value.
  std::vector<int> sizes;
  // Both lists run parallel to the fields; a width of 0 marks a field that is no string.
  std::vector<uint32_t> widths;
  for (size_t i = 0; i < packet.fields.size(); ++i) {
    const FieldDef& field = packet.fields[i];
    const std::string name = gbkText(field.name, "the name of field '" + field.name + "'");
    if (name.size() > 255) throw DataSetError("field name too long: " + field.name);
    w.u8(static_cast<uint8_t>(name.size()));
    w.bytes(name);
    uint16_t type = 0;
    int size = 0;
    uint32_t width = 0;
    switch (field.type) {
      case FieldType::String:
        width = stringWidth(packet, i);
        if (width > std::numeric_limits<uint16_t>::max()) throw DataSetError("string too wide: " + field.name);
        // A width of 255 still fits a one-byte prefix, 256 needs two.
        size = width > 255 ? 2 : 1;
        type = kString | kVarying;
        break;
      case FieldType::Integer:
        // A single value outside 32 bits makes the whole column 8 bytes wide.
        size = fitsInt32(packet, i) ? 4 : 8;
        type = kInteger;
        break;
      case FieldType::Float: size = 8, type = kFloat; break;
      case FieldType::Date: size = 8, type = kTimeStamp; break;
      case FieldType::Blob: size = 4, type = kBytes | kVarying; break;
    }
    sizes.push_back(size);
    widths.push_back(width);
    w.u16(static_cast<uint16_t>(size));
    w.u16(type);
    w.u16(0);
    // The number written here is the property count: none, or the one WIDTH below.
    if (width == 0) {
      w.u16(0);
      continue;
    }
    w.u16(1);
    // The same order as readProperty reads: name length, name, size, type, value.
    w.u8(5);
    w.bytes("WIDTH");
    w.u16(2);
    w.u16(kUnsigned);
    w.u16(static_cast<uint16_t>(width));
  }
  w.u16(0);  // no dataset properties
  // The header size is a 16-bit field, so this must be known before it is patched in.
  if (w.size() > std::numeric_limits<uint16_t>::max()) throw DataSetError("field descriptions too long");
  w.patch16(22, static_cast<uint16_t>(w.size()));
  for (const auto& row : packet.rows) {
    if (row.size() != packet.fields.size()) throw DataSetError("row does not match the fields");
    // Status 0 marks a plain row, which the decoder adds as it stands.
    w.u8(0);
    std::string mask((row.size() + 3) / 4, '\0');
    for (size_t i = 0; i < row.size(); ++i) {
      // The mask starts as all kValue, so only nulls need setting. A null in field 5 sets 1 << 2 =
      // 4 in byte 1.
      if (!row[i]) mask[i / 4] = static_cast<char>(mask[i / 4] | (kNull << (2 * (i % 4))));
    }
    w.bytes(mask);
    for (size_t i = 0; i < row.size(); ++i) {
      // Null cells write nothing, just as the decoder reads nothing for them.
      if (!row[i]) continue;
      switch (packet.fields[i].type) {
        case FieldType::String: {
          const std::string text = gbkText(std::get<std::string>(*row[i]), "a value of field '" + packet.fields[i].name + "'");
          // Lengths are compared in GBK bytes. This can fail only where the field declares a size,
          // as a measured width covers its longest value.
          if (text.size() > widths[i]) throw DataSetError("value too long for field '" + packet.fields[i].name + "'");
          writeVarying(w, sizes[i], text);
          break;
        }
        // Four bytes lose nothing, as fitsInt32 has seen every value of the column; the decoder
        // extends the sign again.
        case FieldType::Integer: w.little(static_cast<uint64_t>(std::get<int64_t>(*row[i])), sizes[i]); break;
        case FieldType::Float: w.u64(std::bit_cast<uint64_t>(std::get<double>(*row[i]))); break;
        case FieldType::Date: w.u64(std::bit_cast<uint64_t>(timeStampMs(std::get<double>(*row[i])))); break;
        case FieldType::Blob: writeVarying(w, 4, std::get<std::string>(*row[i])); break;
      }
    }
  }
  return w.take();
}

}  // namespace platform
