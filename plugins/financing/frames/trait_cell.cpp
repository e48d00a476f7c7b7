/*
 * Swaps certain stored cell values for words and paints those words. TraitCellText only decides:
 * it picks text, colour and side, or returns none and so leaves the cell to be shown as stored.
 * DrawTraitCell takes such a result, paints over the whole cell and marks it handled.
 */
#include "plugins/financing/frames/trait_cell.h"

#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"
#include "platform/grid/cell_drawing.h"
#include "platform/gui/system_colours.h"

namespace loanwell {
namespace {

constexpr platform::TColor kBuyColour = 255, kSellColour = 0x8000;
constexpr const char* kMarketPriceText = "市价";

}  // namespace

std::optional<TTraitText> TraitCellText(std::string_view fieldName, std::string_view value,
                                        const std::string& buyText, const std::string& sellText) {
  // Only the field name is trimmed, and case counts: a value of "b" or "B " matches nothing and
  // shows as stored.
  const std::string field = platform::Trim(fieldName);
  if (field == "BSFLAG") {
    if (value == "B" || value == "P") return TTraitText{buyText, kBuyColour, platform::TAlignment::taLeftJustify};
    if (value == "S") return TTraitText{sellText, kSellColour, platform::TAlignment::taRightJustify};
    return std::nullopt;
  }
  if (field == "PRICE") {
    // Compared as a number, so "0" and "0.00" both give the word, while text that is no number
    // falls through to none.
    const auto price = platform::TryStrToFloat(value);
    if (price && *price == 0) return TTraitText{kMarketPriceText, kBuyColour, platform::TAlignment::taRightJustify};
  }
  return std::nullopt;
}

void DrawTraitCell(platform::CellPaint& cell, const TTraitText& text) {
  QPainter& painter = *cell.painter;
  painter.fillRect(cell.rect, platform::toQColor(cell.background));
  painter.setFont(cell.font.toQFont());
  painter.setPen(platform::toQColor(text.color));
  // The cell text keeps 2 pixels from the sides itself.
  platform::drawCellText(painter, cell.rect.adjusted(2, 2, -2, -2), text.text, text.alignment, false);
  cell.handled = true;
}

}  // namespace loanwell
