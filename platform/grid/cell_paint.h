#pragma once
// What a cell-drawing hook gets: the cell, its state, and the colours and
// font the grid is about to draw it with, which the hook may change. A hook
// that drew the cell itself sets handled, and the grid draws only its lines.
#include <QPainter>
#include <QRect>
#include <functional>

#include "platform/core/colour.h"
#include "platform/gui/canvas_font.h"

namespace platform {

struct CellPaint {
  QPainter* painter = nullptr;
  QRect rect;
  int row = 0;     // as the grid shows it, from 0
  int column = 0;  // the column's number in the grid's list
  bool selected = false;     // drawn highlighted by the grid's own rules
  bool focusedCell = false;  // the current cell
  bool currentRow = false;
  bool gridFocused = false;
  TColor background = clWindow;
  CanvasFont font;  // its colour is the text colour
  bool handled = false;
};

using CellPaintHook = std::function<void(CellPaint&)>;

}  // namespace platform
