/*
 * Reads a grid's layout section and decodes its items. The section's order carries the meaning:
 * readLayoutEntries keeps it, splitLayoutLists takes the leading entries as comma lists, and the
 * formatter fetches one item per column or field with layoutItem and passes it to the decoders.
 * Bad lists or colours throw, and the caller decides how much of the grid survives.
 */
#include "cashgate/grid/grid_layout.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace cashgate {

std::vector<LayoutEntry> readLayoutEntries(const platform::IniFile& ini, std::string_view section) {
  const std::vector<std::string> keys = ini.readSection(section);
  const std::vector<std::string> values = ini.readSectionValues(section);
  std::vector<LayoutEntry> entries;
  // Keys and values are paired by position; if one list is shorter, the surplus of the other is
  // dropped.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) entries.push_back({keys[i], values[i]});
  return entries;
}

namespace {

std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::size_t length = comma == std::string::npos ? std::string::npos : comma - start;
    // Empty items keep their place, so later ones still match their columns: "80,,60" gives three
    // items. Only a wholly blank text gives none.
    items.push_back(platform::Trim(std::string_view(text).substr(start, length)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (items.size() == 1 && items[0].empty()) items.clear();
  return items;
}

}  // namespace

LayoutLists splitLayoutLists(const std::vector<LayoutEntry>& entries) {
  if (entries.size() < kLayoutLists) {
    throw std::runtime_error("grid section has " + std::to_string(entries.size()) + " entries, fewer than 9");
  }
  LayoutLists lists;
  // The targets stand in the order of the section's entries; keys are not looked at, so swapping
  // two here swaps their meaning.
  std::vector<std::string>* targets[] = {&lists.ColWidth, &lists.ColTotal,  &lists.ColVisual,
                                         &lists.ColTag,   &lists.ColAlign,  &lists.ColColor,
                                         &lists.ColStyle, &lists.ColDBWidth, &lists.ColDataType};
  for (std::size_t i = 0; i < kLayoutLists; ++i) *targets[i] = splitList(entries[i].value);
  return lists;
}

const std::string& layoutItem(const std::vector<std::string>& list, std::size_t j) {
  if (j >= list.size()) throw std::out_of_range("List index out of bounds (" + std::to_string(j) + ")");
  return list[j];
}

AlignItem decodeAlign(const std::string& item) {
  AlignItem out;
  if (item == "C") return out;
  if (item == "D") {
    out.alignment = platform::TAlignment::taCenter;
  } else if (item == "E") {
    // The alignment stays at its default, as for "C" and "0". Any text not listed here is a
    // display format and aligns right, for example "0.00".
    out.checkBox = true;
  } else if (item != "0") {
    out.alignment = platform::TAlignment::taRightJustify;
    out.displayFormat = item;
  }
  return out;
}

// The hide number is compared with the visibility item, not with the column's tag.
bool decodeVisible(const std::string& item, int hideColTag) { return item != "0" && item != std::to_string(hideColTag); }

platform::TColor decodeColour(const std::string& item) {
  const auto colour = platform::colourFromText(item);
  if (!colour) throw platform::ConvertError("'" + item + "' is not a valid colour");
  return *colour;
}

StyleItem decodeStyle(const std::string& item) {
  StyleItem out;
  if (item == "0") return out;
  if (item == "1") {
    out.style = platform::fsBold;
  } else if (item == "2") {
    out.style = platform::fsItalic;
  } else if (item == "3") {
    out.style = platform::fsUnderline;
  } else {
    // Any other text must be a colour and also means bold; one that cannot be read throws.
    out.style = platform::fsBold;
    out.color = decodeColour(item);
  }
  return out;
}

platform::ColumnFooter decodeFooter(const std::string& item, LayoutVariant variant, const std::string& totalText) {
  using platform::FooterKind;
  using platform::TAlignment;
  platform::ColumnFooter footer;
  // "99" marks an edit button column, which shows the total text only when fields go by number.
  if (item == "1" || (item == "99" && variant == LayoutVariant::ByNumber)) {
    footer.kind = FooterKind::Text;
    footer.text = totalText;
    footer.alignment = TAlignment::taCenter;
  } else if (item == "2") {
    footer.kind = FooterKind::Count;
    footer.alignment = TAlignment::taCenter;
  } else if (item == "3" || item == "4") {
    footer.kind = item == "3" ? FooterKind::Sum : FooterKind::Average;
    footer.alignment = TAlignment::taRightJustify;
  }
  return footer;
}

std::optional<platform::FieldType> decodeDataType(const std::string& item) {
  if (item == "0") return platform::FieldType::String;
  if (item == "1") return platform::FieldType::Integer;
  if (item == "2") return platform::FieldType::Float;
  if (item == "3") return platform::FieldType::Date;
  // Left unset rather than guessed; createDataSet throws on it.
  return std::nullopt;
}

std::vector<std::string> fieldOrder(std::vector<std::string> tags) {
  for (std::string& tag : tags) {
    // The sort compares text, so "2" would come after "10"; padded to "02" it comes first. This
    // holds for numbers up to 99.
    if (tag.size() == 1) tag.insert(0, "0");
  }
  std::sort(tags.begin(), tags.end());
  return tags;
}

}  // namespace cashgate
