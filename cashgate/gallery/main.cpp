// cashgate_gallery <folder>: paints Cashgate's formatted grid, the grid's
// cell kinds and column filter, the red tab set, the money panel, the bank account list, the
// status window, the login window, the soft keyboard, the settings windows,
// the IP edit, the signing wizard and the transfer window's pages, one PNG
// sheet each (two pages of the transfer window to a sheet), into the folder.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "cashgate/bank_list/bank_list.h"
#include "cashgate/bank_list/place_under.h"
#include "cashgate/controls/message_status.h"
#include "cashgate/controls/money_panel.h"
#include "cashgate/controls/red_tab_set.h"
#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/host_folder.h"
#include "cashgate/gallery/sheets.h"
#include "cashgate/grid/format_db_grid.h"
#include "controls/gallery/gallery_support.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"  // writeBytes
#include "platform/grid/filter_drop_down.h"
#include "platform/gui/system_colours.h"

using namespace gallery;

namespace {

// A library folder with the Bank.ini the sheets are formatted from.
class LibraryFolder {
 public:
  // The file is written before the two paths are set, so whoever reads Bank.ini through them finds
  // it complete.
  explicit LibraryFolder(const std::string& bankIni) {
    platform::testing::writeBytes(std::filesystem::path(folder_.path().toStdString()) / "Bank.ini", platform::toGbk(bankIni));
    cashgate::setAppPath(folder_.path().toStdString());
    cashgate::setHostFolder(folder_.path().toStdString());
  }
  // Both paths are process-wide. They are cleared here, before folder_ deletes the directory, so a
  // later sheet does not look into a folder that is gone.
  ~LibraryFolder() {
    cashgate::setAppPath({});
    cashgate::setHostFolder({});
  }

 private:
  QTemporaryDir folder_;
};

// The section name MoneyDBMoreGrid is the node head Money followed by the grid's object name
// DBMoreGrid. Its numbered lines hold six values each, one for each of the six fields named at the
// end, so a new column has to lengthen all nine lines.
const char* kBankIni =
    "[GridParam]\r\nFooterCountFlag=1\r\nChangeDataColorFlag=1\r\nOldColor=$00FFFFFF\r\nEvenColor=$00F7F3EF\r\n"
    "SelectColor=$00E8D4C0\r\nCheckedColor=$00C0DCC0\r\nLinesFlag=1\r\n"
    "[HeaderStyle]\r\nRowHeight=22\r\nColor=$00E0E0E0\r\n[DataStyle]\r\nRowHeight=20\r\nColor=$00FFFFFF\r\n"
    "[FooterStyle]\r\nTextColor=$000000C0\r\nColor=$00DCE8F0\r\nRowHeight=20\r\n"
    "[MoneyDBMoreGrid]\r\n1=40,86,70,90,80,60\r\n2=0,2,1,3,0,99\r\n3=1,1,1,1,1,1\r\n4=0,1,2,3,4,5\r\n"
    "5=E,D,C,#0.00,D,0\r\n6=clWhite,clWhite,clWhite,clWhite,clWhite,clWhite\r\n7=0,0,0,$00000080,0,0\r\n"
    "8=1,8,10,0,4,1\r\n9=0,0,0,2,0,0\r\n"
    "CHECK=选择\r\nTRADEDATE=交易日期\r\nBANKNAME=银行\r\nCHANGEMONEY=金额\r\nTRADETYPE=方向\r\nOP=操作\r\n";

// Cashgate's formatted grid over five transfers, in a window of its own,
// formatted from the sheets' Bank.ini.
struct FormattedGrid {
  // The members are built in the order they are declared: library comes first so that Bank.ini is
  // in place before the formatter is used, and window comes before grid, which is its child and is
  // deleted with it.
  FormattedGrid() : grid(new platform::DataGrid(&window)) {
    window.resize(620, 200);
    grid->setObjectName(QStringLiteral("DBMoreGrid"));
    grid->setGeometry(0, 0, 620, 200);
    // Node head and object name have to be set before FormatDBGrid, as they lead to the grid's
    // section.
    formatter.SetNodeHead("Money");
    formatter.ScreenWidth = 600;
    std::string error;
    formatter.FormatDBGrid(grid, false, error, false, true);
    // The rows go into the formatter's own data set, and only after formatting.
    platform::DataSet& ds = *formatter.ClientDataSet();
    const char* rows[][6] = {
        {"1", "20260302", "工商银行", "1500.00", "入金"}, {"0", "20260302", "建设银行", "230.50", "出金"},
        {"1", "20260303", "农业银行", "88000.00", "入金"}, {"0", "20260304", "中国银行", "12.75", "出金"},
        {"0", "20260304", "交通银行", "640.00", "入金"},
    };
    for (const auto& row : rows) {
      ds.append();
      // Five texts per transfer for the first five fields. The rows are declared with six places,
      // the last of them null, and the loop stops before it.
      for (int i = 0; i < 5; ++i) ds.setText(i, row[i]);
      ds.post();
    }
    // Record numbers start at 1, so the current row is the fourth transfer, 中国银行, an 出金.
    ds.setRecNo(4);
  }
  void show() {
    window.show();
    // Without a turn of the event loop the grid would be grabbed before its layout and painting
    // have settled.
    QApplication::processEvents();
  }

  LibraryFolder library{kBankIni};
  QWidget window;
  cashgate::TFormatDBGrid formatter;
  platform::DataGrid* grid;
};

// A sheet with its caption, the grid below it.
void captioned(QPainter& painter, const QString& caption, platform::DataGrid& grid) {
  painter.setFont(platform::CanvasFont{}.toQFont());
  painter.drawText(10, 18, caption);
  // The grid starts at (10, 30), below the caption's baseline at 18. gridFilterSheet adds the same
  // offsets when it places its drop-down, so the two change together.
  painter.drawImage(10, 30, grid.grab().toImage());
}

void formattedGridSheet() {
  FormattedGrid shown;
  shown.show();
  // The grid of 620 by 200 at (10, 30) leaves a margin of 10 on the right and 20 at the bottom.
  QImage sheet = blank(640, 250);
  QPainter painter(&sheet);
  captioned(painter, QStringLiteral("格式化表格: 合计行、勾选列(勾选的行着色)、当前行、操作按钮列、填充列"), *shown.grid);
  save(sheet, "cashgate_grid");
}

// The grid layer's column filter on the formatted grid: the direction
// column, narrowed to its caption, filtered to "入金" (its title shows the
// funnel and its whole caption), the current transfer (出金) filtered out so
// the cursor is on the first row shown, the mouse over the bank title (its
// button shows), the footer counting the rows shown, and the direction
// column's drop-down open.
void gridFilterSheet() {
  FormattedGrid shown;
  platform::DataGrid& grid = *shown.grid;
  // This is a copy, as are the column settings below; a change takes effect only when it is handed
  // back to the grid.
  platform::GridOptions options = grid.options();
  options.columnFilter = true;
  grid.setOptions(options);
  for (int column = 0; column < grid.columnCount(); ++column) {
    platform::GridColumn settings = grid.column(column);
    // Columns of another kind, such as the tick column, and columns without a field get no filter.
    settings.filterable = settings.kind == platform::ColumnKind::Text && !settings.fieldName.empty();
    grid.setColumn(column, settings);
  }
  // The first transfer unticked, so the current row's colour shows on it.
  platform::DataSet& ds = *shown.formatter.ClientDataSet();
  ds.setRecNo(1);
  ds.edit();
  ds.setText("CHECK", "0");
  ds.post();
  ds.setRecNo(4);
  const int direction = grid.columnOfField("TRADETYPE");
  grid.setColumnWidth(direction, 44);
  // Transfers 1, 3 and 5 are 入金, so three of the five rows stay and the footer counts 3. The
  // current record, number 4, is among those hidden.
  grid.setColumnFilter(direction, {"入金"});
  shown.show();
  // The mouse over the bank title shows its drop-down button.
  const QRect bankButton = grid.filterButtonRect(grid.columnOfField("BANKNAME"));
  // The titles are painted by a child widget of the grid. The mouse event has to go to that child
  // and in its coordinates, hence the mapping from the grid's.
  QWidget* titles = grid.childAt(bankButton.center());
  const QPoint over = titles->mapFrom(&grid, bankButton.center());
  // A made-up move with no button held, so the picture does not depend on where the real mouse is.
  QMouseEvent move(QEvent::MouseMove, over, titles->mapToGlobal(over), Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(titles, &move);
  QImage sheet = blank(640, 400);
  QPainter painter(&sheet);
  captioned(painter,
            QStringLiteral("列筛选: 窄方向列只显示\"入金\"(漏斗,标题完整), 当前行(出金)移到首行; 银行标题有按钮; 下拉列表"),
            grid);
  // Opened after the grid has been painted onto the sheet. The list is grabbed on its own and
  // drawn over that picture.
  platform::FilterDropDown* dropDown = grid.showFilterDropDown(direction);
  QApplication::processEvents();
  const QRect button = grid.filterButtonRect(direction);
  // Cell and button positions are relative to the grid, so its offset of 10 and 30 is added. The
  // maximum keeps the list on the grid if the column begins left of it, and 2 pixels separate it
  // from the button.
  painter.drawImage(10 + std::max(0, grid.cellRect(0, direction).left()), 30 + button.bottom() + 2,
                    dropDown->grab().toImage());
  dropDown->close();
  save(sheet, "grid_filter");
}

void gridCellsSheet() {
  QImage sheet = blank(640, 260);
  // Declared before the window, so it is destroyed after it and the grid never outlives the data
  // set it points to.
  platform::DataSet ds;
  platform::DataPacket packet;
  packet.fields = {{"ID", platform::FieldType::Integer}, {"Name", platform::FieldType::String},
                   {"Site", platform::FieldType::String}, {"Done", platform::FieldType::Integer},
                   {"State", platform::FieldType::String}, {"Kind", platform::FieldType::String}};
  const char* names[] = {"仓单甲", "仓单乙", "仓单丙", "仓单丁", "仓单戊", "仓单己"};
  // The values are chosen to cover the cell kinds: i * 20 runs from 0 to 100 for the progress
  // bars, i % 3 gives the three tick states, and i % 2 gives the two codes of the lookup.
  for (int i = 0; i < 6; ++i) {
    packet.rows.push_back({platform::FieldValue{int64_t{i + 1}}, platform::FieldValue{std::string(names[i])},
                           platform::FieldValue{std::string("bill") + std::to_string(i + 1)},
                           platform::FieldValue{int64_t{i * 20}}, platform::FieldValue{std::to_string(i % 3)},
                           platform::FieldValue{std::to_string(i % 2)}});
  }
  ds.setDataPacket(packet);
  QWidget window;
  window.resize(620, 210);
  auto* grid = new platform::DataGrid(&window);
  grid->setGeometry(0, 0, 620, 210);
  platform::GridOptions options;
  options.indicator = true;
  options.footerVisible = true;
  options.multiLevelSort = true;
  options.endEllipsis = true;
  grid->setOptions(options);
  // Six columns, in step with the fields, captions and widths below; the loop reads those arrays
  // by the same index.
  std::vector<platform::GridColumn> columns(6);
  const char* fields[] = {"ID", "Name", "Site", "Done", "State", "Kind"};
  const char* captions[] = {"编号", "名称很长会被省略", "链接", "进度", "三态", "币种"};
  const int widths[] = {50, 80, 110, 120, 50, 100};
  for (size_t i = 0; i < columns.size(); ++i) {
    columns[i].fieldName = fields[i];
    columns[i].caption = captions[i];
    columns[i].width = widths[i];
  }
  columns[0].color = platform::clCream;
  columns[0].footer.kind = platform::FooterKind::Count;
  columns[1].kind = platform::ColumnKind::EditButton;
  columns[2].kind = platform::ColumnKind::Hyperlink;
  columns[3].kind = platform::ColumnKind::Progress;
  // The average of 0, 20, 40, 60, 80 and 100 is 50, shown with one decimal.
  columns[3].footer = {platform::FooterKind::Average, "", "0.0", platform::TAlignment::taRightJustify, {}};
  columns[4].kind = platform::ColumnKind::CheckBox;
  // Three values make the box three-state; they are the ones i % 3 puts into State.
  columns[4].checkValues = {"1", "0", "2"};
  // The cell shows the text paired with the code: a stored 1 appears as 1.美元.
  columns[5].lookup = {{"0", "0.人民币"}, {"1", "1.美元"}};
  grid->setColumns(columns);
  grid->setDataSet(&ds);
  grid->setFrozenColumns(1);
  // Sorted by Kind first, then by ID. Kind has just two values, three rows for each, so the second
  // level can be seen at work inside both groups.
  grid->setSort({{5, false}, {0, true}});
  window.show();
  grid->setCurrentRow(2);
  QApplication::processEvents();
  QPainter painter(&sheet);
  painter.setFont(platform::CanvasFont{}.toQFont());
  painter.drawText(10, 18, QStringLiteral("表格层: 指示列、冻结列、两级排序、按钮、链接、进度、三态勾选、代码表、平均值"));
  painter.drawImage(10, 30, grid->grab().toImage());
  save(sheet, "grid_cells");
}

void tabSetSheet() {
  // The last argument equals the number of tab sets added below and goes up with them.
  Sheet sheet(2, 300, 60, 6);
  auto* plain = sheet.add<cashgate::TRedTabSet>("默认,选第一页");
  plain->resize(280, 24);
  plain->SetTabs({"全部", "入金", "出金"});
  auto* middle = sheet.add<cashgate::TRedTabSet>("选中间一页");
  middle->resize(280, 24);
  middle->SetTabs({"全部", "入金", "出金"});
  // Comes after SetTabs, because the index refers to tabs that must already be there.
  middle->SetTabIndex(1);
  auto* scrolling = sheet.add<cashgate::TRedTabSet>("放不下: 滚动箭头");
  // Narrower than the other tab sets and with five tabs, so they do not fit and the arrows appear.
  scrolling->resize(200, 24);
  scrolling->SetTabs({"全部", "入金", "出金", "银行转账", "外汇"});
  scrolling->SetTabIndex(3);
  auto* soft = sheet.add<cashgate::TRedTabSet>("SoftTop, 选最后一页");
  soft->resize(280, 24);
  soft->SetSoftTop(true);
  soft->SetTabs({"全部", "入金", "出金"});
  soft->SetTabIndex(2);
  auto* plainGround = sheet.add<cashgate::TRedTabSet>("不抖动底色, 自定颜色");
  plainGround->resize(280, 24);
  plainGround->SetDitherBackground(false);
  plainGround->SetSelectedColor(0xE0FFFF);
  plainGround->SetLineColor(0x800000);
  plainGround->SetSelectedFontColor(0x800000);
  plainGround->SetTabs({"全部", "入金", "出金"});
  // Gets no SetTabs call: this is the look of a tab set without pages.
  auto* empty = sheet.add<cashgate::TRedTabSet>("没有页");
  empty->resize(280, 24);
  sheet.save("red_tab_set");
}

void moneyPanelSheet() {
  Sheet sheet(1, 440, 92, 5);
  sheet.add<cashgate::TLmMoneyPanel>("1234.56, 10 列")->SetMoney(1234.56);
  auto* capitals = sheet.add<cashgate::TLmMoneyPanel>("大写数字");
  capitals->SetConvertToChinese(true);
  capitals->SetMoney(1234.56);
  sheet.add<cashgate::TLmMoneyPanel>("负数")->SetMoney(-80.5);
  auto* overflow = sheet.add<cashgate::TLmMoneyPanel>("超出列数: 溢出标记");
  // Nine digits before the point and two after it make 11, one more than the 10 columns.
  overflow->SetMoney(123456789.01);
  auto* wide = sheet.add<cashgate::TLmMoneyPanel>("14 列, AutoSize");
  wide->SetAutoSize(true);
  // Fifteen titles for 14 columns: the first one heads the panel and the others stand over the
  // digits. The colours below are matched to them by position, so both lists need the same length.
  wide->SetTitleStr({"金额", "千", "百", "十", "亿", "千", "百", "十", "万", "千", "百", "十", "元", "角", "分"});
  wide->SetTitleColor({"clYellow", "clLime", "clWhite", "clWhite", "clLime", "clWhite", "clWhite", "clWhite",
                       "clLime", "clWhite", "clWhite", "clWhite", "clLime", "clWhite", "clWhite"});
  wide->SetLineNum(14);
  // The amount that overflowed above now fits: its 11 digits run from 亿 to 分 and leave three
  // columns free.
  wide->SetMoney(123456789.01);
  sheet.save("money_panel");
}

void bankListSheet() {
  LibraryFolder library("[GridParam]\r\nLinesFlag=1\r\n");
  // The bank list is shared by the process, so its old rows and field definitions are removed
  // first. The new fields must be defined before createDataSet builds the set from them.
  platform::DataSet& banks = cashgate::bankUnit().BankListData;
  banks.close();
  banks.clearFieldDefs();
  for (const char* field : {"BankID", "BankName", "CustBankAcctNo", "MoneyType", "CompId"}) {
    banks.addFieldDef(field, platform::FieldType::String);
  }
  banks.createDataSet();
  const char* rows[][5] = {{"001", "工商银行", "6222 0000 1111 2222", "0", "C01"},
                           {"002", "建设银行", "6227 0000 3333 4444", "1", "C01"},
                           {"003", "中国银行", "6013 8200 5555 6666", "2", "C02"}};
  for (const auto& row : rows) {
    banks.append();
    // Fields are addressed by position, so the texts in a row follow the order of the field names
    // above.
    for (int i = 0; i < 5; ++i) banks.setText(i, row[i]);
    banks.post();
  }
  // Appending leaves the cursor on the last bank; this puts it back on the first one for the
  // picture.
  banks.first();
  // A shared instance and not a local window, which is why it is closed at the end and not left to
  // a destructor.
  cashgate::TfrmBankList& list = cashgate::TfrmBankList::Instance();
  list.show();
  QApplication::processEvents();
  QImage sheet = blank(820, 170);
  QPainter painter(&sheet);
  painter.setFont(platform::CanvasFont{}.toQFont());
  painter.drawText(10, 18, QStringLiteral("银行列表 (双击选择)"));
  painter.drawImage(10, 30, list.grab().toImage());
  // Under an edit on a work area too short for it, as PlaceUnder cuts it.
  const platform::TRect edit{0, 40, 200, 61}, shortArea{0, 0, 800, 140};
  // The edit ends at 61 and the area at 140, so 79 pixels remain below it and 40 above it.
  list.setGeometry(cashgate::placeUnder(edit, list.size(), shortArea).toQRect());
  QApplication::processEvents();
  painter.drawText(420, 18, QStringLiteral("工作区较矮时"));
  painter.drawImage(420, 30, list.grab().toImage());
  list.close();
  save(sheet, "bank_list");
}

void statusWindowSheet() {
  QImage sheet = blank(600, 250);
  QPainter painter(&sheet);
  painter.setFont(platform::CanvasFont{}.toQFont());
  const struct {
    const char* caption;
    const char* text;
    int position;
  } steps[] = {
      {"只有文字", "正在连接资金服务器...", 0},
      {"进度 40%", "正在读取银行列表...", 40},
      {"多行, 进度 90%", "正在读取代码表:\r\n币种、业务类型、流水状态\r\n这一行很长很长很长会在窗口宽度处自动折行显示", 90},
  };
  int x = 10, y = 10;
  for (const auto& step : steps) {
    // A new status window for each step, so no text or progress carries over from the step before;
    // it goes away at the end of the turn.
    cashgate::TMessageStatus status;
    status.ShowStatus(step.text, step.position, 100, true);
    QApplication::processEvents();
    const QImage window = status.Window().grab().toImage();
    // A picture that would cross the right edge starts a new row at x 10, 110 lower. The test
    // needs the window's real width, so it follows the grab.
    if (x + window.width() > sheet.width()) {
      x = 10;
      y += 110;
    }
    painter.drawText(x, y + 12, QString::fromUtf8(step.caption));
    painter.drawImage(x, y + 18, window);
    x += window.width() + 20;
  }
  save(sheet, "status_window");
}

}  // namespace

int main(int argc, char** argv) {
  // Pairs the name of each sheet with the function that paints it. Sheets painted in other sources
  // come in through sheets.h, and a new one has to be entered here to be run.
  return gallery::run(argc, argv,
                      {
                          {"formattedGridSheet", formattedGridSheet},
                          {"gridCellsSheet", gridCellsSheet},
                          {"gridFilterSheet", gridFilterSheet},
                          {"tabSetSheet", tabSetSheet},
                          {"moneyPanelSheet", moneyPanelSheet},
                          {"bankListSheet", bankListSheet},
                          {"statusWindowSheet", statusWindowSheet},
                          {"loginWindowSheet", cashgate::sheets::loginWindowSheet},
                          {"softKeyboardSheet", cashgate::sheets::softKeyboardSheet},
                          {"serverListSheet", cashgate::sheets::serverListSheet},
                          {"speedTestSheet", cashgate::sheets::speedTestSheet},
                          {"proxySettingsSheet", cashgate::sheets::proxySettingsSheet},
                          {"ipEditSheet", cashgate::sheets::ipEditSheet},
                          {"signingWizardSheet", cashgate::sheets::signingWizardSheet},
                          {"transferWindowSheets", cashgate::sheets::transferWindowSheets},
                      });
}
