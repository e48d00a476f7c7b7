#pragma once
// The look and behaviour of a data grid as a whole.
#include <QImage>
#include <optional>

#include "platform/core/colour.h"
#include "platform/gui/canvas_font.h"

namespace platform {

// One part of the grid's look; what is unset comes from the grid's defaults.
struct GridStyle {
  std::optional<CanvasFont> font;
  std::optional<TColor> color;      // background
  std::optional<TColor> textColor;  // over the font's colour
  QImage bitmap;                    // tiled under the part when set
};

struct GridStyles {
  GridStyle title;
  GridStyle footer;
  GridStyle content;      // every data row
  GridStyle contentEven;  // over content, rows 2, 4, 6 ... (1-based)
  GridStyle contentOdd;   // over content, rows 1, 3, 5 ...
  GridStyle selection;    // selected cells while the grid has the focus
  GridStyle inactive;     // selected cells while it has not
  GridStyle background;   // the area below the last row
};

enum class SelectionMode {
  Cell,  // the current cell is highlighted
  Row,   // the whole current row is highlighted
};

struct GridOptions {
  int rowHeight = 20;
  int titleHeight = 20;
  int footerHeight = 20;
  bool footerVisible = false;
  bool horizontalLines = true;
  bool verticalLines = true;
  TColor dataLineColor = clSilver;
  TColor titleLineColor = clGray;
  bool titles3D = true;          // raised title cells, else flat ones framed in the title line colour
  bool titleHints = false;       // tooltips over the titles
  bool sortOnTitleClick = true;  // columns with a title button sort
  bool multiLevelSort = false;   // Ctrl and a title click add a sort level
  bool columnResize = true;
  bool columnMove = true;
  bool indicator = false;  // a narrow column marking the current row
  bool endEllipsis = false;  // text too long for its cell ends in "…"
  bool autoWidth = false;    // columns share the width so that no scroll bar is needed
  bool columnFilter = false;  // filterable columns show a filter drop-down button in their title
  SelectionMode selection = SelectionMode::Cell;
  bool hideSelectionWhenInactive = false;
  bool focusRect = false;  // a dotted frame inside the current cell while the grid has the focus
  bool horizontalScrollBar = true;
  bool verticalScrollBarAlways = false;  // else as needed
};

}  // namespace platform
