#pragma once
// What lies under a point of a data grid.
namespace platform {

enum class GridArea { None, Title, Data, Footer, Indicator };

struct GridHit {
  GridArea area = GridArea::None;
  int row = -1;     // data rows only, as the grid shows them
  int column = -1;  // the column's number in the grid's list; -1 outside the columns
  bool onButton = false;  // on the edit button of an edit-button cell
};

}  // namespace platform
