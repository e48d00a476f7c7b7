// A grid's layout section of Bank.ini, read item by item as the grid
// formatter builds a column from it: the nine comma lists, then per column
// its tag, width, alignment, visibility, footer, colour, style and data type,
// and the fields' order by tag. A list too short for a column and a text that
// is no number or colour are refusals, as the formatter logs them.
// Input: one byte, the way of building (low bit) and the hiding tag (the
// rest); then Bank.ini, whose grid's section is named "Grid".
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "cashgate/grid/grid_layout.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/core/ini_file.h"
#include "platform/core/text_to_number.h"

namespace {

void readColumn(const cashgate::LayoutLists& lists, std::size_t j, cashgate::LayoutVariant variant, int hideColTag) {
  using namespace cashgate;
  platform::StrToInt(layoutItem(lists.ColTag, j));
  if (j < lists.ColWidth.size()) platform::StrToInt(lists.ColWidth[j]);
  decodeAlign(layoutItem(lists.ColAlign, j));
  if (decodeVisible(layoutItem(lists.ColVisual, j), hideColTag)) layoutItem(lists.ColTotal, j);
  decodeColour(layoutItem(lists.ColColor, j));
  decodeStyle(layoutItem(lists.ColStyle, j));
  decodeFooter(layoutItem(lists.ColTotal, j), variant, "合计");
  decodeDataType(layoutItem(lists.ColDataType, j));
  platform::StrToInt(layoutItem(lists.ColDBWidth, j));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto variant = (data[0] & 1) ? cashgate::LayoutVariant::ByKey : cashgate::LayoutVariant::ByNumber;
  const int hideColTag = data[0] >> 1;
  const platform::IniFile ini(
      fuzz::writeScratchFile("Bank.ini", std::string(reinterpret_cast<const char*>(data) + 1, size - 1)).string());
  const std::vector<cashgate::LayoutEntry> entries = cashgate::readLayoutEntries(ini, "Grid");
  if (entries.size() < cashgate::kLayoutLists) return 0;
  const cashgate::LayoutLists lists = cashgate::splitLayoutLists(entries);
  cashgate::fieldOrder(lists.ColTag);
  // The formatter stops at the first column it cannot build and logs why.
  try {
    for (std::size_t i = cashgate::kLayoutLists; i < entries.size(); ++i)
      readColumn(lists, i - cashgate::kLayoutLists, variant, hideColTag);
  } catch (const std::exception&) {
  }
  return 0;
}
