#pragma once
// A grid's layout section of Bank.ini and what its items mean. The section's
// entries are taken by position: the first nine are comma lists (their keys
// are not looked at), each later one is a column, its value the caption and
// its key (in the second way of building) the field name.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ini_file.h"
#include "platform/data/field.h"
#include "platform/grid/grid_column.h"

namespace cashgate {

struct LayoutEntry {
  std::string key;
  std::string value;
};

// The entries in file order; a key that repeats an earlier one gives that
// entry's value again. Empty when the section or the file is missing.
std::vector<LayoutEntry> readLayoutEntries(const platform::IniFile& ini, std::string_view section);

constexpr std::size_t kLayoutLists = 9;

struct LayoutLists {
  std::vector<std::string> ColWidth, ColTotal, ColVisual, ColTag, ColAlign, ColColor, ColStyle, ColDBWidth, ColDataType;
};

// Entries 1 to 9 split at commas (blanks around items dropped). Throws
// std::runtime_error when there are fewer than nine entries.
LayoutLists splitLayoutLists(const std::vector<LayoutEntry>& entries);

// Item j of a list; throws std::out_of_range as a list index error does.
const std::string& layoutItem(const std::vector<std::string>& list, std::size_t j);

// ColAlign: "C" left, "D" centred, "E" a check-box column, "0" as the column
// comes; anything else right-aligned with the text as display format.
struct AlignItem {
  platform::TAlignment alignment = platform::TAlignment::taLeftJustify;
  bool checkBox = false;
  std::string displayFormat;
};
AlignItem decodeAlign(const std::string& item);

// ColVisual: "0" and the hiding tag (as text) hide the column.
bool decodeVisible(const std::string& item, int hideColTag);

// ColStyle: "0" regular, "1" bold, "2" italic, "3" underlined; any other
// text bold in that text as a colour. Throws platform::ConvertError for a
// text that is no colour.
struct StyleItem {
  platform::FontStyles style = 0;
  std::optional<platform::TColor> color;
};
StyleItem decodeStyle(const std::string& item);

// ColColor and colour texts: a colour name or an integer; throws
// platform::ConvertError for anything else.
platform::TColor decodeColour(const std::string& item);

// The two ways of building a grid: fields named "Col" + number, or by keys.
enum class LayoutVariant { ByNumber, ByKey };

// ColTotal: the footer of a column (kind None where the item sets none);
// "99" makes a text footer only in the first way of building.
platform::ColumnFooter decodeFooter(const std::string& item, LayoutVariant variant, const std::string& totalText);

// ColDataType: "0" string, "1" integer, "2" float, "3" date; nothing else.
std::optional<platform::FieldType> decodeDataType(const std::string& item);

// The ColTag items as the fields follow them: one-character items get a
// leading "0", then all sort as text (so 100 sorts before 99).
std::vector<std::string> fieldOrder(std::vector<std::string> tags);

}  // namespace cashgate
