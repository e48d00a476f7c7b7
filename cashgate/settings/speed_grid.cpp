/*
 * Draws a read-only table with its own title and cell painting. The constructor fixes the column
 * widths and row heights and installs TitleRow and CellDrawing; setRowTexts then fills the cells.
 * The delegate asks RowColour and TextColour at every paint, so colours follow from the row number
 * and the text, and nothing has to be reset when a text changes.
 */
#include "cashgate/settings/speed_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/gui/canvas_font.h"
#include "platform/gui/system_colours.h"

namespace cashgate {
namespace {

constexpr platform::TColor kTeal = platform::rgb(64, 128, 128);
constexpr int kRowHeight = 24;  // as a string grid's rows
constexpr int kTextInset = 2;

struct ColumnHead {
  const char* caption;
  int width;
};
// Column count, captions and widths are all taken from here. Texts given to setRowTexts go by
// position, so their order has to match this one.
constexpr ColumnHead kColumns[] = {{"序号", 30},     {"交易服名称", 100}, {"交易服IP", 85}, {"端口", 40},
                                   {"尝试次数", 60}, {"响应时间", 60},    {"状态", 75}};

// The right and bottom edge of a cell in the grid's line colour.
void cellLines(QPainter& painter, const QRect& cell) {
  painter.setPen(platform::toQColor(kTeal));
  painter.drawLine(cell.topRight(), cell.bottomRight());
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
}

class TitleRow : public QHeaderView {
 public:
  explicit TitleRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    painter->save();
    painter->fillRect(rect, platform::toQColor(kTeal));
    painter->setPen(Qt::white);
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, model()->headerData(section, Qt::Horizontal).toString());
    // Drawn with the white pen still set from the caption, which parts neighbouring titles on the
    // teal.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
  }
};

class CellDrawing : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    // Selection replaces only the background; the text keeps the colour of its state.
    const platform::TColor back = selected ? platform::rgb(255, 202, 255) : SpeedGrid::RowColour(index.row());
    painter->fillRect(option.rect, platform::toQColor(back));
    const QString text = index.data().toString();
    painter->setPen(platform::toQColor(SpeedGrid::TextColour(text.toStdString())));
    painter->setFont(option.font);
    // Leaves 2 free at the left and top and 1 at the right and bottom for the lines: a cell of 30
    // by 24 gives 27 by 21 for text.
    const QRect textRect = option.rect.adjusted(kTextInset, kTextInset, -1, -1);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    cellLines(*painter, option.rect);
    painter->restore();
  }
};

}  // namespace

SpeedGrid::SpeedGrid(QWidget* parent) : QTableWidget(parent) {
  // Comes first, since the labels, widths, resize mode and font set below all go to the header in
  // place at that time.
  setHorizontalHeader(new TitleRow(this));
  setColumnCount(static_cast<int>(std::size(kColumns)));
  QStringList captions;
  for (const ColumnHead& column : kColumns) captions << QString::fromUtf8(column.caption);
  setHorizontalHeaderLabels(captions);
  for (int column = 0; column < columnCount(); ++column) setColumnWidth(column, kColumns[column].width);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setFixedHeight(kRowHeight);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  // CellDrawing draws the cell lines itself; the built-in grid would add a second set.
  setShowGrid(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new CellDrawing(this));
  setFont(platform::CanvasFont{}.toQFont());
  horizontalHeader()->setFont(font());
}

void SpeedGrid::setRowTexts(int row, std::span<const std::string> texts) {
  // Stops at the shorter of the two: surplus texts are dropped, and with too few the remaining
  // cells keep what they had.
  for (int column = 0; column < columnCount() && column < static_cast<int>(texts.size()); ++column) {
    QTableWidgetItem* cell = item(row, column);
    // A new row has no items yet. One is made at the first text, owned by the table from setItem
    // on, and reused for later texts.
    if (!cell) {
      cell = new QTableWidgetItem;
      setItem(row, column, cell);
    }
    cell->setText(QString::fromStdString(texts[static_cast<std::size_t>(column)]));
  }
}

// Compares the whole text, in whatever column it stands; a port such as 8080 matches nothing and
// gets the normal window text colour.
platform::TColor SpeedGrid::TextColour(const std::string& text) {
  if (text == "开始检测") return platform::rgb(0, 128, 0);
  if (text == "正在检测") return platform::rgb(0, 64, 128);
  if (text == "连接超时" || text == "该主机未测试" || text == "检测中断") return platform::clRed;
  if (text == "连接成功") return kTeal;
  return platform::clWindowText;
}

platform::TColor SpeedGrid::RowColour(int row) { return row % 2 == 0 ? platform::clWhite : platform::rgb(245, 245, 245); }

}  // namespace cashgate
