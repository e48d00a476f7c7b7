#pragma once
// The background the formatter gives a data cell when it draws the cells
// itself: each rule that applies overrides the ones before it.
#include "cashgate/grid/grid_param.h"

namespace cashgate {

struct CellColourState {
  bool selected = false;     // highlighted by the grid
  int recordNumber = 1;      // from 1
  bool focusedCell = false;  // the current cell
  bool currentRow = false;
  bool checked = false;  // the row's first check box is ticked
};

// In order: a selected cell SelectColor; striping (OldColor for odd record
// numbers, EvenColor for even ones); without whole-row selection the focused
// cell FocusColColor; the current row SelectColor; a ticked row CheckedColor.
platform::TColor ownerCellColour(const TGridParam& param, bool striped, const CellColourState& state,
                                 platform::TColor background);

}  // namespace cashgate
