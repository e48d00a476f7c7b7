/*
 * Paints the grid's cells. paint gathers position, focus and styles into a CellPaint, lets the
 * grid's first hook change it or take over the drawing, then draws background, content, grid lines
 * and focus frame, and ends with the second hook. Colours and fonts are layered, so a later step
 * overrides an earlier one, and qfont keeps the last converted font for the cells that follow.
 */
#include "platform/grid/grid_delegate.h"

#include <QPainter>

#include "platform/grid/cell_drawing.h"
#include "platform/grid/data_grid.h"
#include "platform/grid/grid_view.h"
#include "platform/gui/system_colours.h"

namespace platform {
namespace {

// The font must be set before the text colour, because assigning the whole font replaces its
// colour too. Fields the style leaves unset keep what an earlier layer gave.
void applyStyle(const GridStyle& style, TColor& background, CanvasFont& font) {
  if (style.font) font = *style.font;
  if (style.color) background = *style.color;
  if (style.textColor) font.color = *style.textColor;
}

}  // namespace

GridDelegate::GridDelegate(DataGrid& grid) : QAbstractItemDelegate(&grid), grid_(grid) {}

// Holds one font only: the returned reference changes content at the next call with a different
// font, so use it at once.
const QFont& GridDelegate::qfont(const CanvasFont& font) const {
  if (!fontKey_ || !(*fontKey_ == font)) {
    fontKey_ = font;
    font_ = font.toQFont();
  }
  return font_;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const DataSetModel& model = *grid_.model_;
  const GridOptions& options = grid_.options_;
  const GridStyles& styles = grid_.styles_;
  const int row = index.row(), column = index.column();
  const GridColumn& settings = model.column(column);
  // With no current cell the index is invalid and its row is -1, so no row matches.
  const QModelIndex current = grid_.view_->currentIndex();

  CellPaint cell;
  cell.painter = painter;
  cell.rect = option.rect;
  cell.row = row;
  cell.column = column;
  cell.currentRow = current.row() == row;
  cell.focusedCell = cell.currentRow && current.column() == column;
  cell.gridFocused = grid_.hasFocusInside();
  const bool isCurrent = options.selection == SelectionMode::Row ? cell.currentRow : cell.focusedCell;
  // A cell counts as selected through the view's selection or by being current, in row mode the
  // whole current row. With hideSelectionWhenInactive set, neither shows once the grid loses
  // focus.
  cell.selected = (option.state.testFlag(QStyle::State_Selected) || isCurrent) &&
                  (cell.gridFocused || !options.hideSelectionWhenInactive);

  applyStyle(styles.content, cell.background, cell.font);
  // Odd and even are counted from 1 as a reader would, so row 0 takes contentOdd.
  applyStyle(row % 2 == 0 ? styles.contentOdd : styles.contentEven, cell.background, cell.font);
  if (settings.color) cell.background = *settings.color;
  if (settings.font) cell.font = *settings.font;
  if (cell.selected) {
    const GridStyle& style = cell.gridFocused ? styles.selection : styles.inactive;
    // Selection replaces only the colours; the font face and size from the layers above stay.
    cell.background = style.color.value_or(cell.gridFocused ? clHighlight : clBtnFace);
    cell.font.color = style.textColor.value_or(cell.gridFocused ? clHighlightText : clWindowText);
  }
  // Runs after styling and before drawing, so its changes to the cell take effect. Setting handled
  // skips background and content, but the lines, the focus frame and the last hook still follow.
  if (grid_.paintHook_) grid_.paintHook_(cell);

  if (!cell.handled) {
    const QRect& rect = cell.rect;
    if (!styles.content.bitmap.isNull() && !cell.selected) {
      // The offset keeps the pattern continuous across cells: with a bitmap 20 pixels wide, a cell
      // at x = 64 starts at the bitmap's column 4.
      painter->drawTiledPixmap(rect, QPixmap::fromImage(styles.content.bitmap), rect.topLeft());
    } else {
      painter->fillRect(rect, toQColor(cell.background));
    }
    // A copy, so that the link's underline and blue reach neither the focus frame nor the last
    // hook.
    CanvasFont font = cell.font;
    if (settings.kind == ColumnKind::Hyperlink) {
      font.style |= fsUnderline;
      if (!cell.selected) font.color = clBlue;
    }
    painter->setFont(qfont(font));
    painter->setPen(toQColor(font.color));
    switch (settings.kind) {
      case ColumnKind::CheckBox:
        drawCheckBox(*painter, rect, model.checkState(row, column));
        break;
      case ColumnKind::GlyphCheck:
        drawGlyphCheck(*painter, rect, settings.glyph, model.checkState(row, column));
        break;
      case ColumnKind::Progress:
        drawProgress(*painter, rect, model.progress(row, column));
        break;
      case ColumnKind::EditButton: {
        const bool button = settings.buttonAlwaysShown || cell.currentRow;
        const QRect buttonRect = editButtonRect(rect, settings.buttonFullWidth);
        QRect textRect = rect;
        // The text ends one pixel before the button, so that alignment and ellipsis work within
        // the space left.
        if (button) textRect.setRight(buttonRect.left() - 1);
        drawCellText(*painter, textRect, model.text(row, column), settings.alignment, options.endEllipsis);
        if (button) drawButtonFace(*painter, buttonRect, settings.glyph);
        break;
      }
      case ColumnKind::Text:
      case ColumnKind::Hyperlink:
        drawCellText(*painter, rect, model.text(row, column), settings.alignment, options.endEllipsis);
        break;
    }
  }

  painter->setPen(toQColor(options.dataLineColor));
  // Lines are drawn over the content, on the cell's own last pixel row and column, so the
  // background fill cannot cover them.
  if (options.horizontalLines) painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
  if (options.verticalLines) painter->drawLine(cell.rect.topRight(), cell.rect.bottomRight());
  if (options.focusRect && cell.focusedCell && cell.gridFocused) {
    // In the cell's text colour, which stands out from its background.
    painter->setPen(QPen(toQColor(cell.font.color), 1, Qt::DotLine));
    // An outline reaches one pixel past its rectangle's width: in a cell 64 wide it runs from x =
    // 1 to 61, which leaves a pixel free before the grid line at 63.
    painter->drawRect(cell.rect.adjusted(1, 1, -3, -3));
  }
  if (grid_.paintedHook_) grid_.paintedHook_(cell);
}

// The size comes from the settings alone; the cell's content is not measured.
QSize GridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  return QSize(grid_.model_->column(index.column()).width, grid_.options_.rowHeight);
}

}  // namespace platform
