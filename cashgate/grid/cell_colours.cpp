/*
 * Works out one cell's background from plain values, without asking the grid; when no rule
 * applies, the colour passed in comes back.
 */
#include "cashgate/grid/cell_colours.h"

namespace cashgate {

platform::TColor ownerCellColour(const TGridParam& param, bool striped, const CellColourState& state,
                                 platform::TColor background) {
  if (state.selected) background = param.SelectColor;
  // Striping replaces a selected cell's colour too.
  if (striped) background = state.recordNumber % 2 == 1 ? param.OldColor : param.EvenColor;
  if (!param.RowSelectFlag && state.focusedCell) background = param.FocusColColor;
  if (state.currentRow) background = param.SelectColor;
  if (state.checked) background = param.CheckedColor;
  return background;
}

}  // namespace cashgate
