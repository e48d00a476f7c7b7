/*
 * Lays a grid out on pages in screen pixels and paints it through a scaled painter. The print call
 * opens the painter and hands it to a page writer, which measures fonts and column widths once and
 * then writes from top to bottom. Each piece asks for room before it is drawn, and a lack of room
 * starts a new page with its own header and footer. The writer's vertical position is shared by
 * all the drawing methods, so the order of calls is the order on paper.
 */
#include "platform/grid/grid_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

#include "platform/grid/cell_drawing.h"
#include "platform/grid/data_grid.h"
#include "platform/grid/export_table.h"
#include "platform/gui/system_colours.h"

namespace platform {
namespace {

// Pages are laid out in screen pixels, as the grid is, and scaled to the printer.
constexpr double kScreenDpi = 96.0;
// Added once to a text line's height and twice to a measured column width.
constexpr int kGap = 4;

// Screen fonts are hinted to whole pixels; scaled to a printer that leaves
// gaps between glyphs, which readers of the file take for blanks.
QFont printFont(const CanvasFont& font) {
  QFont out = font.toQFont();
  out.setHintingPreference(QFont::PreferNoHinting);
  out.setStyleStrategy(QFont::PreferDefault);
  return out;
}

// Searching resumes after the inserted value, so a value that contains its own key is not expanded
// again: replacing "a" by "aa" in "ba" gives "baa" and stops.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
  return text;
}

// One print run: the page being filled and where the next line goes.
class PageWriter {
 public:
  PageWriter(const GridPrinter& settings, const DataGrid& grid, QPrinter& printer, QPainter& painter)
      : settings_(settings), grid_(grid), table_(grid), printer_(printer), painter_(painter) {
    // From here on one unit is a screen pixel. At 600 dots per inch the scale is 6.25, so a
    // printable width of 4800 dots becomes a page 768 wide.
    const double scale = printer.resolution() / kScreenDpi;
    painter_.scale(scale, scale);
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    page_ = QRect(0, 0, static_cast<int>(paint.width() / scale), static_cast<int>(paint.height() / scale));
    const GridStyles& styles = grid.styles();
    contentFont_ = styles.content.font.value_or(CanvasFont{});
    titleFont_ = styles.title.font.value_or(CanvasFont{});
    footerFont_ = styles.footer.font.value_or(CanvasFont{});
    // The order matters: line height needs the content font, row heights need the line height, and
    // the column widths need the fonts and the page.
    lineHeight_ = QFontMetrics(printFont(contentFont_)).height() + kGap;
    // The grid's row height is a minimum here; a taller content font raises it so that a text line
    // fits.
    rowHeight_ = std::max(grid.options().rowHeight, lineHeight_);
    titleHeight_ = std::max(grid.options().titleHeight, lineHeight_);
    layColumns();
  }

  int run() {
    startPage();
    for (const std::string& line : settings_.before) textLine(line);
    // Room for the titles and one row together, so that the titles do not end a page alone. No
    // titles are asked for on a new page, as they are drawn next anyway.
    ensure(titleHeight_ + rowHeight_, false);
    titleRow();
    for (int row = 0; row < table_.rowCount(); ++row) {
      // A row that does not fit moves whole to the next page, below repeated titles.
      ensure(rowHeight_, true);
      dataRow(row);
    }
    if (table_.hasFooter()) {
      ensure(rowHeight_, true);
      footerRow();
    }
    for (const std::string& line : settings_.after) textLine(line);
    return pageNumber_;
  }

 private:
  void layColumns() {
    const auto& columns = table_.columns();
    const QFontMetrics metrics(printFont(contentFont_));
    int total = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
      int width = columns[c].width;
      // The width on screen is ignored here: the widest of the caption, the row texts and the
      // footer text counts, each measured in its part's font. This reads every row once before
      // printing starts.
      if (settings_.optimalWidths) {
        width = QFontMetrics(printFont(titleFont_)).horizontalAdvance(QString::fromStdString(columns[c].caption));
        for (int row = 0; row < table_.rowCount(); ++row) {
          width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(table_.text(row, static_cast<int>(c)))));
        }
        if (table_.hasFooter()) {
          const QString footer = QString::fromStdString(table_.footer(static_cast<int>(c)));
          width = std::max(width, QFontMetrics(printFont(footerFont_)).horizontalAdvance(footer));
        }
        width += 2 * kGap;
      }
      widths_.push_back(width);
      total += width;
    }
    if (total > page_.width()) {
      // Multiplying before dividing keeps the proportions, and rounding down keeps the sum within
      // the page: widths 300, 500 and 200 on a page of 768 become 230, 384 and 153, together 767.
      for (int& width : widths_) width = width * page_.width() / total;
    }
  }

  std::string pageText(const std::string& text) const {
    // The page number goes in first and the substitutions follow in list order, so a later key is
    // also replaced inside the value of an earlier one.
    std::string out = replaced(text, "&[Page]", std::to_string(pageNumber_));
    for (const auto& [key, value] : settings_.substitutions) out = replaced(out, key, value);
    return out;
  }

  void pageTexts(const PageTexts& texts, int top) {
    // All three texts get the full band and differ in alignment alone.
    const QRect band(0, top, page_.width(), lineHeight_);
    painter_.setFont(printFont(contentFont_));
    painter_.setPen(Qt::black);
    drawCellText(painter_, band, pageText(texts.left), TAlignment::taLeftJustify, true);
    drawCellText(painter_, band, pageText(texts.centre), TAlignment::taCenter, true);
    drawCellText(painter_, band, pageText(texts.right), TAlignment::taRightJustify, true);
  }

  void startPage() {
    // The first page is already open once the painter has begun, so a new one is requested only
    // from the second on.
    if (pageNumber_ > 0 && !printer_.newPage()) throw std::runtime_error("the printer refused a new page");
    // Raised before any text is drawn, because the header and footer may show the number.
    ++pageNumber_;
    pageTexts(settings_.header, 0);
    painter_.setPen(Qt::black);
    painter_.drawLine(0, lineHeight_, page_.width(), lineHeight_);
    const int footerTop = page_.height() - lineHeight_;
    painter_.drawLine(0, footerTop - 1, page_.width(), footerTop - 1);
    pageTexts(settings_.footer, footerTop);
    // With a page 1000 high and lines of 20, the content runs from 24 to 976: the footer starts at
    // 980 and a gap of 4 stays free at both ends.
    y_ = lineHeight_ + kGap;
    bottom_ = footerTop - kGap;
  }

  // Content may end exactly at the bottom limit: with a limit of 976, a row of 20 still fits at
  // 956. The test is made once, so after a page change the piece is drawn whatever its height.
  void ensure(int height, bool withTitles) {
    if (y_ + height <= bottom_) return;
    startPage();
    if (withTitles) titleRow();
  }

  void textLine(const std::string& text) {
    ensure(lineHeight_, false);
    painter_.setFont(printFont(contentFont_));
    painter_.setPen(Qt::black);
    drawCellText(painter_, QRect(0, y_, page_.width(), lineHeight_), pageText(text), TAlignment::taLeftJustify, true);
    y_ += lineHeight_;
  }

  // One cell: its background, its frame and its content.
  template <class Content>
  void cell(int column, int x, int height, TColor background, const CanvasFont& font, Content&& content) {
    const QRect rect(x, y_, widths_[static_cast<size_t>(column)], height);
    painter_.fillRect(rect, settings_.colour ? toQColor(background) : QColor(Qt::white));
    painter_.setPen(settings_.colour ? toQColor(grid_.options().dataLineColor) : QColor(Qt::black));
    // An outline is drawn one pixel beyond its rectangle's width and height; the adjustment keeps
    // the frame inside the cell.
    painter_.drawRect(rect.adjusted(0, 0, -1, -1));
    // Font and pen are set last, after the frame has used the pen, so that the content callback
    // finds them ready.
    painter_.setFont(printFont(font));
    painter_.setPen(settings_.colour ? toQColor(font.color) : QColor(Qt::black));
    content(rect);
  }

  // Walks the exported columns, whose numbers can differ from the grid's; the table translates
  // each to the grid column that holds its settings. The position moves down after the last cell,
  // since every cell of the row reads it.
  void titleRow() {
    int x = 0;
    for (size_t c = 0; c < widths_.size(); ++c) {
      const GridColumn& column = grid_.column(table_.gridColumn(static_cast<int>(c)));
      const TColor background = column.titleColor.value_or(grid_.styles().title.color.value_or(clBtnFace));
      cell(static_cast<int>(c), x, titleHeight_, background, column.titleFont.value_or(titleFont_), [&](const QRect& r) {
        drawCellText(painter_, r, column.caption, column.titleAlignment, true);
      });
      x += widths_[c];
    }
    y_ += titleHeight_;
  }

  void dataRow(int row) {
    int x = 0;
    for (size_t c = 0; c < widths_.size(); ++c) {
      const int source = table_.gridColumn(static_cast<int>(c));
      const GridColumn& column = grid_.column(source);
      const TColor background = column.color.value_or(grid_.styles().content.color.value_or(clWindow));
      cell(static_cast<int>(c), x, rowHeight_, background, column.font.value_or(contentFont_), [&](const QRect& r) {
        if (column.kind == ColumnKind::CheckBox || column.kind == ColumnKind::GlyphCheck) {
          // The model is asked by grid column, while the text below comes from the export table by
          // its own column number.
          drawCheckBox(painter_, r, grid_.model().checkState(row, source));
        } else {
          drawCellText(painter_, r, table_.text(row, static_cast<int>(c)), column.alignment, true);
        }
      });
      x += widths_[c];
    }
    y_ += rowHeight_;
  }

  // Takes the data rows' height, which is also what was reserved for it before the call.
  void footerRow() {
    int x = 0;
    for (size_t c = 0; c < widths_.size(); ++c) {
      const GridColumn& column = grid_.column(table_.gridColumn(static_cast<int>(c)));
      const TColor background = grid_.styles().footer.color.value_or(clBtnFace);
      cell(static_cast<int>(c), x, rowHeight_, background, column.footer.font.value_or(footerFont_),
           [&](const QRect& r) { drawCellText(painter_, r, table_.footer(static_cast<int>(c)), column.footer.alignment, true); });
      x += widths_[c];
    }
    y_ += rowHeight_;
  }

  const GridPrinter& settings_;
  const DataGrid& grid_;
  GridExportTable table_;
  QPrinter& printer_;
  QPainter& painter_;
  // The printable area in screen pixels, with its corner at 0, 0.
  QRect page_;
  CanvasFont contentFont_, titleFont_, footerFont_;
  // One width for each exported column, in the table's order.
  std::vector<int> widths_;
  int lineHeight_ = 0, rowHeight_ = 0, titleHeight_ = 0;
  int pageNumber_ = 0;
  // The top of the next piece, and the limit its lower edge may touch.
  int y_ = 0, bottom_ = 0;
};

}  // namespace

int GridPrinter::print(QPrinter& printer) const {
  QPainter painter;
  // The painter must be active before the writer runs, as scaling and page changes work on an open
  // print job.
  if (!painter.begin(&printer)) throw std::runtime_error("the printer cannot be opened");
  const int pages = PageWriter(*this, grid_, printer, painter).run();
  painter.end();
  return pages;
}

}  // namespace platform
