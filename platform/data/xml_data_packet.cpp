/*
 * Reads a table written as an XML data packet into the same DataPacket that the binary codec uses.
 * The bytes are first brought into an encoding the XML parser can handle. Each FIELD element then
 * becomes a column that joins the field definition with the rules for reading its values, and each
 * ROW is read attribute by attribute against those columns. A value that breaks its column's rules
 * stops the whole read with a DataSetError naming the row and field, so no partly read table is
 * returned.
 */
#include "platform/data/xml_data_packet.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "platform/core/base64.h"
#include "platform/core/date_time.h"
#include "platform/core/gbk.h"
#include "platform/core/xml_document.h"

namespace platform {
namespace {

// How a value of each field type is written in a ROW attribute.
enum class ValueForm { Text, Integer, Boolean, Float, Date, Time, DateTime, Base64 };

// A column while reading: def goes into the packet, and the rest only steers parseValue and the
// wording of its errors. The defaults describe a text without a limit, which is what a text memo
// uses unchanged.
struct XmlField {
  FieldDef def;
  ValueForm form = ValueForm::Text;
  // What an integer field's type holds.
  int64_t least = std::numeric_limits<int64_t>::min();
  int64_t most = std::numeric_limits<int64_t>::max();
  // A string's WIDTH, in GBK bytes or (for "string.uni") in characters; 0: none.
  uint32_t width = 0;
  bool widthInCharacters = false;
};

struct IntegerType {
  const char* name;
  int64_t least, most;
};

// Both limits are inclusive. Every range must fit int64_t, the type in which the values are held;
// a "ui8" column is not listed and is refused as an unknown type.
constexpr IntegerType kIntegerTypes[] = {
    {"i1", INT8_MIN, INT8_MAX},   {"i2", INT16_MIN, INT16_MAX}, {"i4", INT32_MIN, INT32_MAX},
    {"i8", INT64_MIN, INT64_MAX}, {"ui1", 0, UINT8_MAX},        {"ui2", 0, UINT16_MAX},
    {"ui4", 0, UINT32_MAX},
};

// Marked as not returning, so callers may go on to use a value that they refused when empty.
[[noreturn]] void refuse(const std::string& what) { throw DataSetError("XML data packet: " + what); }

// True if the bytes tell their own encoding, by a byte order mark (UTF-8 or either UTF-16) or in
// the XML declaration. Otherwise decodeXmlDataPacket takes them as GBK.
bool hasEncoding(std::string_view bytes) {
  const bool bom = bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  return bom || !declaredEncoding(bytes).empty();
}

// The number counts from 1 and serves the messages only. The name is checked first, so that later
// refusals can quote it.
XmlField readField(const pugi::xml_node& node, int number) {
  const std::string where = "FIELD " + std::to_string(number);
  XmlField field;
  field.def.name = node.attribute("attrname").value();
  if (field.def.name.empty()) refuse(where + " has no attrname");
  const std::string type = node.attribute("fieldtype").value();
  const std::string subtype = node.attribute("SUBTYPE").value();
  // A missing WIDTH reads as 0, which fitsWidth takes as no limit.
  const auto width = static_cast<uint32_t>(node.attribute("WIDTH").as_uint());
  if (type == "string") {
    field.def.size = width;
    field.width = width;
  } else if (type == "string.uni") {
    // Its WIDTH counts characters, which take up to two GBK bytes each.
    field.def.size = width * 2;
    // Values are checked against the count of characters, not the doubled size: with WIDTH 20 the
    // field has size 40, but a text of 21 Latin letters is still refused.
    field.width = width;
    field.widthInCharacters = true;
  } else if (const auto integer = std::find_if(std::begin(kIntegerTypes), std::end(kIntegerTypes),
                                               [&](const IntegerType& t) { return type == t.name; });
             integer != std::end(kIntegerTypes)) {
    field.def.type = FieldType::Integer;
    field.form = ValueForm::Integer;
    field.least = integer->least;
    field.most = integer->most;
  } else if (type == "boolean") {
    field.def.type = FieldType::Integer;
    field.form = ValueForm::Boolean;
  } else if (type == "r8" || type == "fixed") {
    field.def.type = FieldType::Float;
    field.form = ValueForm::Float;
  } else if (type == "date" || type == "time" || type == "dateTime") {
    field.def.type = FieldType::Date;
    // All three end as the same field type, so form has to remember how the text is laid out.
    field.form = type == "date" ? ValueForm::Date : type == "time" ? ValueForm::Time : ValueForm::DateTime;
  } else if (type == "bin.hex") {
    // Memos are text; other blobs travel in Base64.
    if (subtype != "Text" && subtype != "WideText") {
      // A text memo skips this and keeps the defaults. Its WIDTH is not taken over, so its length
      // is not limited.
      field.def.type = FieldType::Blob;
      field.form = ValueForm::Base64;
    }
  } else if (type.empty()) {
    refuse(where + " ('" + field.def.name + "') has no fieldtype");
  } else {
    // One column of an unknown type refuses the whole packet; leaving it out would lose data
    // unnoticed.
    refuse(where + " ('" + field.def.name + "') has the field type '" + type + "', which the system does not read");
  }
  return field;
}

// Needed before number(), because from_chars would accept a minus sign: "-1" must not pass as an
// hour.
bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Expects digits only, checked by the caller. At most four are passed here, so the value cannot
// overflow.
int number(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "hh:nn:ss", optionally followed by three digits of milliseconds.
std::optional<LocalTime> timeOfDay(std::string_view text, LocalTime time) {
  // The length comes first, since the fixed positions below rely on it. With 8 characters
  // substr(8) is empty, which means no milliseconds.
  if (text.size() != 8 && text.size() != 11) return std::nullopt;
  if (text[2] != ':' || text[5] != ':') return std::nullopt;
  const std::string_view h = text.substr(0, 2), n = text.substr(3, 2), s = text.substr(6, 2), ms = text.substr(8);
  if (!allDigits(h) || !allDigits(n) || !allDigits(s) || (!ms.empty() && !allDigits(ms))) return std::nullopt;
  // Only the shape has been checked; whether the numbers make a real time is left to
  // TryEncodeDateTime. The day already in the argument is kept, which is how a dateTime gets both
  // halves.
  time.hour = number(h), time.minute = number(n), time.second = number(s);
  time.millisecond = ms.empty() ? 0 : number(ms);
  return time;
}

std::optional<LocalTime> calendarDay(std::string_view text) {
  if (text.size() != 8 || !allDigits(text)) return std::nullopt;
  LocalTime day;
  // "20240230" passes here as year 2024, month 2, day 30 and is refused later, when parseValue
  // encodes it.
  day.year = number(text.substr(0, 4)), day.month = number(text.substr(4, 2)), day.day = number(text.substr(6, 2));
  return day;
}

size_t characterCount(std::string_view utf8) {
  // Counts the bytes that start a character by leaving out UTF-8 continuation bytes, whose top
  // bits are 10: "中国" is six bytes and gives 2.
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A text longer than its field could never be written back into the field.
bool fitsWidth(std::string_view text, const XmlField& field) {
  if (field.width == 0) return true;
  return (field.widthInCharacters ? characterCount(text) : gbkWidth(text)) <= field.width;
}

// An empty result means that the text does not suit the column; the caller turns it into an error
// with formName. A null cell is never made here. An attribute that is present but empty is an
// empty text in a text column and an error in a numeric or date one.
std::optional<FieldValue> parseValue(const std::string& text, const XmlField& field) {
  switch (field.form) {
    case ValueForm::Text:
      if (!fitsWidth(text, field)) return std::nullopt;
      return FieldValue(text);
    case ValueForm::Integer: {
      int64_t value = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars stops at the first character it cannot use, so the end must be compared as
      // well: "12x" would otherwise read as 12.
      if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
      // "300" is a good number but lies above the 127 of an "i1" column.
      if (value < field.least || value > field.most) return std::nullopt;
      return FieldValue(value);
    }
    case ValueForm::Boolean:
      if (sameTextAscii(text, "TRUE")) return FieldValue(int64_t{1});
      if (sameTextAscii(text, "FALSE")) return FieldValue(int64_t{0});
      return std::nullopt;
    case ValueForm::Float: {
      double value = 0;
      // from_chars ignores the locale, so the decimal sign is a point on every machine.
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return FieldValue(value);
    }
    case ValueForm::Date:
    case ValueForm::Time:
    case ValueForm::DateTime: {
      std::optional<LocalTime> time;
      if (field.form == ValueForm::Date) {
        time = calendarDay(text);
      } else if (field.form == ValueForm::Time) {
        time = timeOfDay(text, LocalTime{});
      } else if (text.size() > 9 && text[8] == 'T') {
        if (const auto day = calendarDay(std::string_view(text).substr(0, 8))) {
          time = timeOfDay(std::string_view(text).substr(9), *day);
        }
      }
      if (!time) return std::nullopt;
      const std::optional<TDateTime> value = TryEncodeDateTime(*time);
      if (!value) return std::nullopt;
      return FieldValue(*value);
    }
    case ValueForm::Base64: {
      std::optional<std::string> bytes = base64Decode(text);
      if (!bytes) return std::nullopt;
      return FieldValue(std::move(*bytes));
    }
  }
  // Each case above returns, so this is reached only if form holds no listed value.
  return std::nullopt;
}

// Completes the sentence "'x' is not ...", so each text must read as a noun phrase. A new
// ValueForm needs an entry both here and in parseValue.
std::string formName(const XmlField& field) {
  switch (field.form) {
    case ValueForm::Integer:
      return "an integer from " + std::to_string(field.least) + " to " + std::to_string(field.most);
    case ValueForm::Boolean: return "TRUE or FALSE";
    case ValueForm::Float: return "a number";
    case ValueForm::Date: return "a date yyyymmdd";
    case ValueForm::Time: return "a time hh:nn:ss";
    case ValueForm::DateTime: return "a date and time yyyymmddThh:nn:ss";
    case ValueForm::Base64: return "Base64 bytes";
    case ValueForm::Text:
      // Text fails only by its width, so the message states the limit and the unit in which it was
      // counted.
      if (field.width > 0) {
        return "a text of at most " + std::to_string(field.width) +
               (field.widthInCharacters ? " characters" : " bytes in GBK");
      }
      break;
  }
  return "text";
}

}  // namespace

DataPacket decodeXmlDataPacket(std::string_view bytes) {
  // Must outlive the parsing below, because bytes is made to point into it.
  std::string converted;
  if (!hasEncoding(bytes)) {
    converted = fromGbk(bytes);
    bytes = converted;
  }
  pugi::xml_document document;
  try {
    parseXml(document, bytes, "XML data packet");
  } catch (const XmlError& error) {
    // Callers then have one exception type to catch, whether the XML or the table in it is wrong.
    throw DataSetError(error.what());
  }
  const pugi::xml_node root = document.child("DATAPACKET");
  if (!root) refuse("no DATAPACKET element");
  // In pugixml a child of a missing node is again an empty node, so this one test covers both a
  // missing METADATA and a missing FIELDS.
  const pugi::xml_node fields = root.child("METADATA").child("FIELDS");
  if (!fields) refuse("no METADATA/FIELDS element");
  std::vector<XmlField> columns;
  int n = 0;
  for (const pugi::xml_node& node : fields.children("FIELD")) columns.push_back(readField(node, ++n));
  // Without ROWDATA this node is empty and the loop below does not run: the result has fields but
  // no rows.
  const pugi::xml_node rows = root.child("ROWDATA");
  // Rows without fields could never be written back.
  if (columns.empty() && rows.child("ROW")) refuse("ROWDATA has rows, but FIELDS names no field");
  DataPacket packet;
  // Fields and cells are both filled in the order of columns, so cell i of a row belongs to field
  // i.
  for (const XmlField& column : columns) packet.fields.push_back(column.def);
  n = 0;
  for (const pugi::xml_node& node : rows.children("ROW")) {
    // Counted before deleted rows are skipped, so the number in a message matches the place of the
    // ROW element in the document.
    ++n;
    // A packet of changes marks a deleted row; it is no row of the table.
    if (node.attribute("RowState").as_int() & 0x02) continue;
    std::vector<Cell> row;
    for (const XmlField& column : columns) {
      const pugi::xml_attribute value = node.attribute(column.def.name.c_str());
      // A missing attribute is a null. The empty cell must still be added, or the later cells
      // would shift to the wrong fields.
      if (!value) {
        row.emplace_back();
        continue;
      }
      std::optional<FieldValue> cell = parseValue(value.value(), column);
      if (!cell) {
        refuse("ROW " + std::to_string(n) + ", field '" + column.def.name + "': '" + value.value() + "' is not " +
               formName(column));
      }
      row.emplace_back(std::move(*cell));
    }
    packet.rows.push_back(std::move(row));
  }
  return packet;
}

}  // namespace platform
