#pragma once
// The buy and sell words in the BSFLAG column and the market-price word in
// the PRICE column, drawn in place of the stored values when the trader's
// setting (BSTraitDispFlag) asks for them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/colour.h"
#include "platform/grid/cell_paint.h"
#include "platform/gui/control.h"

namespace loanwell {

struct TTraitText {
  std::string text;
  platform::TColor color;
  platform::TAlignment alignment;
  friend bool operator==(const TTraitText&, const TTraitText&) = default;
};

// "B" and "P" in BSFLAG are a buy (red, at the left), "S" a sell (green, at the
// right); a PRICE of 0 is the market price (red, at the right). Any other
// value, and every other column, shows as stored: none.
std::optional<TTraitText> TraitCellText(std::string_view fieldName, std::string_view value,
                                        const std::string& buyText, const std::string& sellText);
// Fills the cell's background and draws the text 4 pixels in from the left
// and right and 2 from the top and bottom, vertically centred.
void DrawTraitCell(platform::CellPaint& cell, const TTraitText& text);

}  // namespace loanwell
