/*
 * Shows a fixed table of wares with a heading for the selected one above it and a note line below.
 * SelectWare finds the row, puts in any prices the command brings and builds the heading from the
 * table's cells, so the table itself holds the current prices. ShowKey and ShowNote write to the
 * same label, and the later call replaces the earlier text.
 */
#include "testbed/pages/quote_page.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QTableWidget>

#include "controls/html_label.h"
#include "platform/gui/canvas_font.h"
#include "testbed/pages/ware_command.h"

namespace testbed {

namespace {

// Prices are kept as text and shown as written, so "562.30" keeps its last zero.
struct Ware {
  const char* code;
  const char* name;
  const char* bid;
  const char* ask;
  const char* last;
};

constexpr Ware kWares[] = {
    {"CU2606", "沪铜2606", "78120", "78140", "78130"}, {"AL2606", "沪铝2606", "20315", "20320", "20315"},
    {"ZN2606", "沪锌2606", "23860", "23875", "23870"}, {"AU2606", "黄金2606", "562.30", "562.46", "562.40"},
    {"AG2606", "白银2606", "7421", "7424", "7422"},    {"RB2610", "螺纹2610", "3512", "3513", "3512"},
};

// Used as table column numbers: the order must match the header labels, and the count the 5 given
// to the table.
enum Column { Code, Name, Bid, Ask, Last };

}  // namespace

TQuotePage::TQuotePage(QWidget* parent) : platform::Form(parent) {
  setWindowTitle(QStringLiteral("行情"));
  setColor(0xF3F4F0);
  current_ = new TKxHTMLLabel(this);
  current_->move(12, 10);
  current_->setCaption("当前商品: <$00808080>(未选择)</C>");
  board_ = new QTableWidget(static_cast<int>(std::size(kWares)), 5, this);
  board_->setFont(platform::CanvasFont{}.toQFont());
  board_->setHorizontalHeaderLabels({"代码", "名称", "买价", "卖价", "最新"});
  board_->verticalHeader()->hide();
  board_->verticalHeader()->setDefaultSectionSize(platform::CanvasFont{}.lineHeight() + 8);
  board_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  board_->setSelectionBehavior(QAbstractItemView::SelectRows);
  board_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Fills every cell, which SelectWare relies on when it uses items without a null check. The
  // table owns the items.
  for (int row = 0; row < static_cast<int>(std::size(kWares)); ++row) {
    const Ware& ware = kWares[row];
    for (auto [column, text] : {std::pair{Code, ware.code}, std::pair{Name, ware.name}, std::pair{Bid, ware.bid},
                                std::pair{Ask, ware.ask}, std::pair{Last, ware.last}})
      board_->setItem(row, column, new QTableWidgetItem(QString::fromUtf8(text)));
  }
  note_ = new TKxHTMLLabel(this);
  note_->setCaption("最后按键: <$00808080>(无)</C>");
  resize(640, 360);
}

void TQuotePage::SelectWare(const TWareCommand& command) {
  const QString code = QString::fromStdString(command.wareId);
  for (int row = 0; row < board_->rowCount(); ++row) {
    // Case is ignored, so "cu2606" finds CU2606.
    if (board_->item(row, Code)->text().compare(code, Qt::CaseInsensitive) != 0) continue;
    // A price missing from the command leaves the cell as it was, while one that is given stays
    // for later selections.
    if (command.bid) board_->item(row, Bid)->setText(QString::fromStdString(*command.bid));
    if (command.ask) board_->item(row, Ask)->setText(QString::fromStdString(*command.ask));
    board_->selectRow(row);
    // The code appears as the command spelled it, the name and prices as the table has them.
    current_->setCaption("当前商品: <BLUE>" + command.wareId + " " + board_->item(row, Name)->text().toStdString() +
                         "</C>  买价 <RED>" + board_->item(row, Bid)->text().toStdString() + "</C>  卖价 <GREEN>" +
                         board_->item(row, Ask)->text().toStdString() + "</C>");
    return;
  }
  // Reached when no row matches; the earlier row stays selected and its prices unchanged.
  current_->setCaption("当前商品: <RED>" + command.wareId + "</C> (行情表中没有)");
}

void TQuotePage::ShowKey(int virtualKey) { note_->setCaption("最后按键: 虚拟键码 <BLUE>" + std::to_string(virtualKey) + "</C>"); }

void TQuotePage::ShowNote(const std::string& markup) { note_->setCaption(markup); }

void TQuotePage::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  const int noteTop = height() - note_->height() - 8;
  // The 16 is the 8-pixel gap above the board plus the one below, so the board ends 8 pixels over
  // the note. In a page too low for that, its height becomes 0 rather than negative.
  board_->setGeometry(12, current_->y() + current_->height() + 8, width() - 24,
                      std::max(0, noteTop - (current_->y() + current_->height() + 16)));
  note_->move(12, noteTop);
}

}  // namespace testbed
