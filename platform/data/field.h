#pragma once
// Field definitions and cell values of the in-memory dataset.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

class DataSetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The numbers are part of the data packet format: never renumber.
enum class FieldType : uint8_t { String = 1, Integer = 2, Float = 3, Date = 4, Blob = 5 };

// Strings and blobs hold bytes; the other types are numbers.
inline bool isTextType(FieldType type) { return type == FieldType::String || type == FieldType::Blob; }

struct FieldDef {
  std::string name;
  FieldType type = FieldType::String;
  // Longest text for string fields, in GBK bytes (the width the stored
  // files and the wire measure); 0 means no limit.
  uint32_t size = 0;
  bool operator==(const FieldDef&) const = default;
};

// A date is the days since 1899-12-30 with the time of day as the fraction; a
// blob (a picture, say) is its bytes as they stand.
using FieldValue = std::variant<std::string, int64_t, double>;
// An absent value is a null.
using Cell = std::optional<FieldValue>;

// The value as text: integers in decimal, floats in the shortest exact form,
// dates as "yyyy-mm-dd" (with " hh:mm:ss" when there is a time), blobs as
// their bytes, null as "".
std::string cellText(const Cell& cell, FieldType type);
// Converts text to a cell of the type; an empty text is a null. Throws
// DataSetError when the text is no value of the type.
Cell cellFromText(std::string_view text, FieldType type);
// The number a text cell holds; throws DataSetError for text that is no number.
double textCellNumber(const std::string& text);
// Numeric value of a numeric cell; throws DataSetError for text that is no number.
// Inline: totals call it for every row.
inline double cellNumber(const Cell& cell, FieldType) {
  if (!cell) return 0;
  if (auto* whole = std::get_if<int64_t>(&*cell)) return static_cast<double>(*whole);
  if (auto* value = std::get_if<double>(&*cell)) return *value;
  return textCellNumber(std::get<std::string>(*cell));
}

}  // namespace platform
