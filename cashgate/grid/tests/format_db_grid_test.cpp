/*
 * Tests the grid formatter from outside: each test writes a Bank.ini, lets the formatter build a
 * real grid from it, then reads back columns, fields, colours, menus, files and the error log.
 * Most go through LedgerForm, which puts a grid named "Ledger" on a window and formats it the
 * first way; its name picks the [Ledger] section. The save dialog and the print preview are
 * replaced by handlers, which hold for the whole process and refer to a test's locals, so each
 * test that sets one must clear it again.
 */
#include "cashgate/grid/format_db_grid.h"

#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include "cashgate/grid/tests/grid_folder.h"
#include "platform/grid/print_preview.h"
#include "platform/gui/save_dialog.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

using platform::ColumnKind;
using platform::DataGrid;
using platform::FieldType;
using platform::FooterKind;
using platform::GridArea;
using platform::TAlignment;
using testing::GridFolder;

// Five columns whose tags 3, 1, 10, 7, 5 give the fields Col1, Col3, Col5,
// Col7, Col10 in text order: the type and size lists follow that order.
const std::string kLedger =
    "[Ledger]\r\nColWidth=60,120,90,40,50\r\nColTotal=2,1,3,0,99\r\nColVisual=1,1,1,1,1\r\n"
    "ColTag=3,1,10,7,5\r\nColAlign=D,C,0.00,E,0\r\nColColor=clWhite,clWhite,$00F0F0F0,clWhite,clWhite\r\n"
    "ColStyle=0,1,clRed,0,0\r\nColDBWidth=20,0,8,1,0\r\nColDataType=0,1,0,0,2\r\n"
    "a=编号\r\nb=名称\r\nc=金额\r\nd=选择\r\ne=操作\r\n";

// Goes in front of kLedger, which starts with its own section header. Colours have red in the
// lowest byte, so $000000FF is red, as is TextColor=255, and $00FF0000 is blue.
const std::string kLook =
    "[GridParam]\r\nFooterCountFlag=1\r\nChangeDataColorFlag=1\r\nChangeHeadColorFlag=1\r\n"
    "TitleHotColor=$000000FF\r\nTitleUpColor=$00FF0000\r\nColumnsHintFlag=1\r\n"
    "[HeaderStyle]\r\nRowHeight=24\r\n[DataStyle]\r\nRowHeight=22\r\nColor=$00FFFFFF\r\n"
    "[FooterStyle]\r\nTextColor=255\r\nColor=$00C0DCC0\r\n"
    "[HintLedger]\r\nCol1Hint=客户名称\r\n[FrozenCols]\r\nLedger=1\r\n";

// The second entry is the caption of the item that lists the columns. The fifth has blanks around
// it on purpose, so that trimming can be checked.
const std::string kGridMenu10 =
    "[GridMenu]\r\n1=a\r\n2=显示列\r\n3=c\r\n4=d\r\n5= 导出 \r\n6=导出Excel\r\n7=导出HTML\r\n8=导出文本\r\n9=打印\r\n10=j\r\n";

// Positions in the grid, which follow the caption entries and not the field numbers: colAmount is
// 2, but its field is Col10. The spacer comes last.
enum Column { colNo, colName, colAmount, colCheck, colButton, colSpacer };

// A grid named "Ledger" on a window, formatted the first way.
struct LedgerForm : platform::testing::WithGuiApplication {
  explicit LedgerForm(const std::string& ini, bool menu = false) : folder(ini) {
    window.resize(700, 300);
    grid = new DataGrid(&window);
    grid->setObjectName(QStringLiteral("Ledger"));
    grid->setGeometry(0, 0, 700, 300);
    // A fixed width makes the spacer's first width the same on every screen.
    formatter.ScreenWidth = 1000;
    formatter.SetDBGrid(grid);
    formatter.FormatDBGrid(menu, errorText, true);
    window.show();
    QApplication::processEvents();
  }

  // Row i gets i + 1 in Col3 and i * 10 + 0.5 in Col10, so three rows hold the amounts 0.5, 10.5
  // and 20.5. Col7, the check-box field, starts at "0", and the first record is current at the
  // end.
  void addRows(int count) {
    platform::DataSet& ds = *formatter.ClientDataSet();
    for (int i = 0; i < count; ++i) {
      ds.append();
      ds.setText("Col1", "客户" + std::to_string(i));
      ds.setText("Col3", std::to_string(i + 1));
      ds.setText("Col7", "0");
      ds.setText("Col10", std::to_string(i * 10 + 0.5));
      ds.post();
    }
    ds.first();
  }

  // The point is in grid coordinates. QTest sends the event straight to the widget it is given, so
  // the child under the point is looked up first and the point mapped into it.
  void click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = grid->childAt(point);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, button, {}, target->mapFrom(grid, point));
  }

  // Members are made in this order and destroyed in reverse. The folder comes first so that
  // Bank.ini is there before the formatter is made, and the formatter goes before the window that
  // owns the grid.
  GridFolder folder;
  QWidget window;
  DataGrid* grid;
  TFormatDBGrid formatter;
  std::string errorText;
};

TEST(FormatDBGrid, BuildsColumnsFieldsAndLookFromTheSection) {
  LedgerForm form(kLook + kLedger);
  const DataGrid& grid = *form.grid;
  ASSERT_EQ(grid.columnCount(), 6);
  // Each row follows one item of every list. For 金额 the tag 10 gives Col10, the align text "0.00"
  // gives right alignment with that format, and the total "3" gives a sum. Tags 97, 98 and 99 are
  // expected for the check box, the spacer and the button instead of the numbers in ColTag.
  const struct {
    const char* field;
    const char* caption;
    int width, tag;
    ColumnKind kind;
    TAlignment alignment;
    const char* format;
    FooterKind footer;
  } columns[] = {
      {"Col3", "编号", 60, 3, ColumnKind::Text, TAlignment::taCenter, "", FooterKind::Count},
      {"Col1", "名称", 120, 1, ColumnKind::Text, TAlignment::taLeftJustify, "", FooterKind::Text},
      {"Col10", "金额", 90, 10, ColumnKind::Text, TAlignment::taRightJustify, "0.00", FooterKind::Sum},
      {"Col7", "选择", 40, 97, ColumnKind::CheckBox, TAlignment::taLeftJustify, "", FooterKind::None},
      {"Col5", "操作", 50, 99, ColumnKind::EditButton, TAlignment::taLeftJustify, "", FooterKind::Text},
      {"", "", 1000 - 360 - 20, 98, ColumnKind::Text, TAlignment::taLeftJustify, "", FooterKind::None},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& c = columns[i];
    const platform::GridColumn& column = grid.column(i);
    EXPECT_EQ(column.fieldName, c.field);
    EXPECT_EQ(column.caption, c.caption);
    EXPECT_EQ(column.width, c.width);
    EXPECT_EQ(column.tag, c.tag);
    EXPECT_EQ(column.kind, c.kind);
    EXPECT_EQ(column.alignment, c.alignment);
    EXPECT_EQ(column.displayFormat, c.format);
    EXPECT_EQ(column.footer.kind, c.footer);
    // Only the ordinary data columns, with tags below 97, have a title that works as a button.
    EXPECT_EQ(column.titleButton, c.tag < 97);
  }
  // kLook has no TotalCN, so the footer text is the default from TGridParam.
  EXPECT_EQ(grid.column(colName).footer.text, "合计");
  EXPECT_EQ(grid.column(colName).font->style, platform::fsBold);
  // The style item "clRed" is none of "0" to "3", so it is taken as a colour.
  EXPECT_EQ(grid.column(colAmount).font->color, platform::clRed);
  EXPECT_EQ(grid.column(colAmount).color, 0xF0F0F0u);
  EXPECT_EQ(grid.column(colName).hint, "客户名称");
  // [HintLedger] names only Col1, so this column is expected to show its caption as the hint.
  EXPECT_EQ(grid.column(colNo).hint, "编号");
  EXPECT_EQ(grid.frozenColumns(), 1);
  EXPECT_EQ(grid.options().rowHeight, 22);
  EXPECT_EQ(grid.options().titleHeight, 24);
  EXPECT_TRUE(grid.options().footerVisible);

  // The tags sort as 01, 03, 05, 07, 10, and types and sizes are taken in that order: Col3 comes
  // second and so gets type 1 (integer) and size 0. The field tmp99 is expected after them.
  const std::vector<platform::FieldDef> fields = {
      {"Col1", FieldType::String, 20}, {"Col3", FieldType::Integer, 0}, {"Col5", FieldType::String, 8},
      {"Col7", FieldType::String, 1},  {"Col10", FieldType::Float, 0},  {"tmp99", FieldType::String, 0}};
  EXPECT_EQ(form.formatter.ClientDataSet()->fieldDefs(), fields);
  EXPECT_EQ(form.formatter.NullClientDataSet.fields, fields);
  EXPECT_EQ(grid.dataSet(), form.formatter.ClientDataSet());
  EXPECT_EQ(form.formatter.CheckBoxFieldName(), "Col7");
  EXPECT_EQ(form.formatter.CheckBoxFieldIndex(), colCheck);
  EXPECT_TRUE(form.formatter.ProcessFlag);
  EXPECT_TRUE(form.formatter.CreateProcessFlag);

  form.addRows(3);
  // 20.5 in the third row is shown through the format "0.00". The sum is 0.5 + 10.5 + 20.5 = 31.5,
  // and the count footer gives the three rows.
  EXPECT_EQ(grid.cellText(2, colAmount), "20.50");
  EXPECT_EQ(grid.footerText(colAmount), "31.50");
  EXPECT_EQ(grid.footerText(colNo), "3");
}

TEST(FormatDBGrid, WithoutBankIniTheBuiltInLookApplies) {
  LedgerForm form("");
  EXPECT_EQ(form.grid->columnCount(), 0);
  // 20 is the built-in height; with a Bank.ini that lacks the style sections it would be 21.
  EXPECT_EQ(form.grid->options().rowHeight, 20);
  EXPECT_EQ(form.grid->options().titleHeight, 20);
  EXPECT_EQ(form.grid->styles().footer.color, 0xC0DCC0u);
  EXPECT_EQ(form.grid->styles().footer.font->color, platform::clRed);
  EXPECT_EQ(form.grid->styles().content.color, 0xFFFFFFu);
  // Formatting went through although no column was built, and only ProcessFlag tells of the
  // missing columns.
  EXPECT_TRUE(form.formatter.CreateProcessFlag);
  EXPECT_FALSE(form.formatter.ProcessFlag);
}

TEST(FormatDBGrid, ShortListsAndBadSectionsAreLogged) {
  const std::string captions = "x=甲\r\ny=乙\r\n";
  // In each case a list is shortened or spoiled in one place. A missing width falls back to 80, a
  // missing tag stops the building after the first column, eight entries build nothing, and a data
  // type of 8 is logged while both columns stay.
  const struct {
    const char* name;
    std::string entries;
    int columns;  // built, the spacer not counted
    std::vector<std::string> log;
  } cases[] = {
      {"widths run out: 80",
       "1=60\r\n2=0,0\r\n3=1,1\r\n4=1,2\r\n5=0,0\r\n6=clWhite,clWhite\r\n7=0,0\r\n8=4,4\r\n9=0,0\r\n" + captions, 2, {}},
      {"tags run out: building stops",
       "1=60,60\r\n2=0,0\r\n3=1,1\r\n4=1\r\n5=0,0\r\n6=clWhite,clWhite\r\n7=0,0\r\n8=4\r\n9=0\r\n" + captions,
       1,
       {"uQDBGrid -> InitGrid -> 表格配置文件有误!List index out of bounds (1)"}},
      {"eight entries", "1=60\r\n2=0\r\n3=1\r\n4=1\r\n5=0\r\n6=clWhite\r\n7=0\r\n8=4\r\n", 0,
       {"uQDBGrid -> FormatDBGrid -> 表格初始化失败!grid section has 8 entries, fewer than 9"}},
      {"a type that is none",
       "1=60,60\r\n2=0,0\r\n3=1,1\r\n4=1,2\r\n5=0,0\r\n6=clWhite,clWhite\r\n7=0,0\r\n8=4,4\r\n9=0,8\r\n" + captions,
       2,
       {"uQDBGrid -> InitGrid ->field 'Col2' has no data type"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LedgerForm form("[Ledger]\r\n" + c.entries);
    // Once there is a column the spacer is there as well, so it is taken off: three columns count
    // as two, and none stays none.
    const int built = form.grid->columnCount() - (form.grid->columnCount() > 0 ? 1 : 0);
    EXPECT_EQ(built, c.columns);
    if (c.columns == 2 && c.log.empty()) {
      EXPECT_EQ(form.grid->column(1).width, 80);
    }
    EXPECT_EQ(c.log.empty() ? std::vector<std::string>{} : form.folder.errorLog(), c.log);
    EXPECT_EQ(form.formatter.CreateProcessFlag, c.columns > 0);
  }

  // A missing section changes nothing of what was built before.
  LedgerForm form(kLedger);
  form.formatter.NodeName = "Missing";
  form.formatter.InitGrid();
  EXPECT_EQ(form.grid->columnCount(), 6);
}

// Here the entry keys are the field names, and the blanks around " BankID " must be gone from the
// result. The section name is the head "Money" followed by the grid's name.
TEST(FormatDBGrid, SecondWayNamesFieldsByKeys) {
  GridFolder folder(
      "[GridParam]\r\nFooterCountFlag=1\r\n"
      "[MoneyDBMoreGrid]\r\n1=80,70\r\n2=1,99\r\n3=1,1\r\n4=0,1\r\n5=C,D\r\n6=clWhite,clWhite\r\n7=0,0\r\n"
      "8=12,0\r\n9=0,1\r\n BankID =银行编号\r\nAmount=金额\r\n");
  platform::testing::ensureGuiApplication();
  DataGrid grid;
  grid.setObjectName(QStringLiteral("DBMoreGrid"));
  TFormatDBGrid formatter;
  // Without a spacer the grid has just the two columns, and no tmp99 field follows the others.
  formatter.SpaceColFlag = false;
  formatter.SetNodeHead("Money");
  std::string error;
  formatter.FormatDBGrid(&grid, true, error, false, true);
  EXPECT_EQ(formatter.NodeName, "MoneyDBMoreGrid");
  ASSERT_EQ(grid.columnCount(), 2);
  EXPECT_EQ(grid.column(0).fieldName, "BankID");
  EXPECT_EQ(grid.column(1).fieldName, "Amount");
  EXPECT_EQ(grid.column(0).footer.kind, FooterKind::Text);
  EXPECT_EQ(grid.column(0).footer.font->color, platform::clMaroon);
  EXPECT_EQ(grid.column(1).footer.kind, FooterKind::None);  // "99" sets no footer this way
  // The item "99" gives no footer in this way of building, yet the column is still expected to be
  // an edit button.
  EXPECT_EQ(grid.column(1).kind, ColumnKind::EditButton);
  const std::vector<platform::FieldDef> fields = {{"BankID", FieldType::String, 12}, {"Amount", FieldType::Integer, 0}};
  EXPECT_EQ(formatter.ClientDataSet()->fieldDefs(), fields);
}

// The head is put before the grid's name whichever is set first. Until a grid is known, NodeName
// is the head alone.
TEST(FormatDBGrid, NodeNameComesFromHeadAndGridInEitherOrder) {
  GridFolder folder;
  platform::testing::ensureGuiApplication();
  DataGrid grid;
  grid.setObjectName(QStringLiteral("DBMoneyGrid"));
  TFormatDBGrid headFirst;
  headFirst.SetNodeHead("Money");
  EXPECT_EQ(headFirst.NodeName, "Money");
  headFirst.SetDBGrid(&grid);
  EXPECT_EQ(headFirst.NodeName, "MoneyDBMoneyGrid");
  TFormatDBGrid gridFirst;
  gridFirst.SetDBGrid(&grid);
  gridFirst.SetNodeHead("Money");
  EXPECT_EQ(gridFirst.NodeName, "MoneyDBMoneyGrid");
}

// The rows go in with rising amounts, so 20.50 in the first row shows that d=1 sorts downwards.
// With d=2 no index comes about: the name stays empty and one line is logged.
TEST(FormatDBGrid, DefaultIndexOrdersTheRowsOrIsLogged) {
  LedgerForm form("[GridParam]\r\nCreateIndexFlag=1\r\n[LedgerIndex]\r\nn=byAmount\r\nf=Col10\r\nd=1\r\n" + kLedger);
  form.addRows(3);
  EXPECT_EQ(form.formatter.IndexName(), "byAmount");
  EXPECT_EQ(form.grid->cellText(0, colAmount), "20.50");

  LedgerForm bad("[GridParam]\r\nCreateIndexFlag=1\r\n[LedgerIndex]\r\nn=byAmount\r\nf=Col10\r\nd=2\r\n" + kLedger);
  EXPECT_EQ(bad.formatter.IndexName(), "");
  EXPECT_EQ(bad.folder.errorLog(),
            std::vector<std::string>{"uQDBGrid -> CreateDefaultIndex->索引创建失败index 'byAmount' not found"});
}

// The names of the menu's top-level items and of the export submenu's.
std::vector<std::string> itemNames(QMenu* menu) {
  std::vector<std::string> names;
  for (QAction* action : menu->actions()) {
    names.push_back(action->objectName().toStdString());
    // Only the export submenu is opened up, so the names of a columns submenu would not get into
    // the list.
    if (action->menu() && action->objectName() == QLatin1String("p05")) {
      for (QAction* sub : action->menu()->actions()) names.push_back(sub->objectName().toStdString());
    }
  }
  return names;
}

TEST(FormatDBGrid, GridMenuNeedsExactlyTenEntries) {
  platform::testing::ensureGuiApplication();
  QMenu host;
  host.addAction(QStringLiteral("查看出入金状态"))->setObjectName(QStringLiteral("TBItem1"));
  host.addAction(QStringLiteral("显示列"))->setObjectName(QStringLiteral("TBItem2"));
  // Cuts off the tenth entry; with the eleven-entry case below, this tests both sides of the exact
  // count.
  const std::string nine = kGridMenu10.substr(0, kGridMenu10.find("10=j"));
  const struct {
    std::string section;
    bool menu;
  } cases[] = {{nine, false}, {kGridMenu10, true}, {kGridMenu10 + "11=k\r\n", false}};
  for (const auto& c : cases) {
    LedgerForm form(kLedger + c.section);
    // The host's items are added before the build, which is why they come first in the list below.
    // In the cases without ten entries they are copied, too, but the grid gets no popup menu.
    form.formatter.SetGridPopupMenu(&host);
    form.formatter.BuildGridMenu();
    EXPECT_EQ(form.grid->popupMenu() != nullptr, c.menu);
    if (!c.menu) continue;
    EXPECT_EQ(itemNames(form.formatter.GridPopupMenu()),
              (std::vector<std::string>{"TBItem1", "TBItem2", "p05", "p0501", "p0502", "p0503", "p06"}));
    EXPECT_EQ(form.formatter.GridPopupMenu()->actions()[2]->text(), QStringLiteral("导出"));
    // Lower case on purpose: the item is called "TBItem1", and the name is compared without regard
    // to case.
    form.formatter.SetMenuItemEnabled("tbitem1", false);
    EXPECT_FALSE(form.formatter.GridPopupMenu()->actions()[0]->isEnabled());
    EXPECT_TRUE(host.actions()[0]->isEnabled());  // the host's own item is left alone
  }
}

TEST(FormatDBGrid, ColumnsSubmenuListsAndTogglesColumns) {
  std::string ledger = kLedger;
  // Replaces the 11 characters of "ColWidth=60", giving the first column a width of 0, which keeps
  // it off the list.
  ledger.replace(ledger.find("ColWidth=60"), 11, "ColWidth=0");  // 编号 is not offered
  LedgerForm form(kLedger.substr(0, 0) + ledger + kGridMenu10);
  QMenu host;
  host.addAction(QStringLiteral("显示列"))->setObjectName(QStringLiteral("TBItem2"));
  form.formatter.SetGridPopupMenu(&host);
  form.formatter.BuildGridMenu();
  QMenu* menu = form.formatter.GridPopupMenu();
  // Emitting the signal runs the refill without opening a real menu on the screen.
  emit menu->aboutToShow();
  QMenu* columns = menu->actions()[0]->menu();
  ASSERT_NE(columns, nullptr);
  std::vector<std::string> names, captions;
  for (QAction* item : columns->actions()) {
    names.push_back(item->objectName().toStdString());
    captions.push_back(item->text().toStdString());
    EXPECT_TRUE(item->isChecked());
  }
  // The names count entries, not listed items. 编号 would have been 7 and is left out, so the list
  // starts at 8 and goes on to 10 and 11, each after "TBItem2".
  EXPECT_EQ(names, (std::vector<std::string>{"TBItem28", "TBItem29", "TBItem210", "TBItem211"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"名称", "金额", "选择", "操作"}));

  // trigger() turns the check mark over before the handler runs, so the column takes the new state
  // and is hidden.
  columns->actions()[1]->trigger();
  EXPECT_FALSE(form.grid->column(colAmount).visible);
  emit menu->aboutToShow();  // rebuilt: the tick shows the column as it is now
  // The refill cleared the old items, so the item is fetched again from the submenu, which itself
  // stays the same object.
  EXPECT_FALSE(columns->actions()[1]->isChecked());
  columns->actions()[1]->trigger();
  EXPECT_TRUE(form.grid->column(colAmount).visible);
}

TEST(FormatDBGrid, ExportsAskForAFileAndAddTheExtension) {
  LedgerForm form(kLook + kLedger);
  form.addRows(2);
  // The handler refers to both variables: changing answer decides what the next dialog returns,
  // and asked shows what the export requested.
  std::optional<platform::SaveDialogAnswer> answer;
  platform::SaveDialogRequest asked;
  platform::setSaveDialogHandler([&](const platform::SaveDialogRequest& request) {
    asked = request;
    return answer;
  });
  const auto folder = form.folder.library.path();

  answer = platform::SaveDialogAnswer{(folder / "report").string(), 1};
  EXPECT_TRUE(form.formatter.ExportGridToText(form.grid, "明细"));
  EXPECT_EQ(asked.filter, "文本文件 (*.txt)|*.TXT");
  EXPECT_EQ(asked.defaultExtension, "txt");
  EXPECT_EQ(asked.fileName, "明细");
  const std::string text = platform::testing::readBytes(folder / "report.txt");
  // The first line of the file holds the five captions with tabs between them; the spacer does not
  // appear.
  EXPECT_EQ(text.substr(0, text.find('\n')), "编号\t名称\t金额\t选择\t操作");

  // A workbook is Office Open XML: a name without ".xlsx" gets it.
  answer = platform::SaveDialogAnswer{(folder / "report.XLSX").string(), 1};
  EXPECT_TRUE(form.formatter.ExportGridToExcel(form.grid, {}));
  EXPECT_EQ(asked.filter, "Excel 文档 (*.xlsx)|*.XLSX");
  EXPECT_TRUE(std::filesystem::exists(folder / "report.XLSX"));
  EXPECT_FALSE(std::filesystem::exists(folder / "report.XLSX.xlsx"));
  answer = platform::SaveDialogAnswer{(folder / "book").string(), 1};
  EXPECT_TRUE(form.formatter.ExportGridToExcel(form.grid, {}));
  EXPECT_TRUE(std::filesystem::exists(folder / "book.xlsx"));

  // The folder does not exist, so the writer fails and one line is logged. The empty answer after
  // it stands for a cancelled dialog, which also returns false but must log nothing, hence the
  // size of 1 below.
  answer = platform::SaveDialogAnswer{(folder / "missing" / "report").string(), 1};
  EXPECT_FALSE(form.formatter.ExportGridToHTML(form.grid, {}));
  answer.reset();
  EXPECT_FALSE(form.formatter.ExportGridToHTML(form.grid, {}));
  platform::setSaveDialogHandler({});
  const std::vector<std::string> log = form.folder.errorLog();
  ASSERT_EQ(log.size(), 1u);
  // rfind with position 0 tests only how the line begins, so any text after the fixed part does
  // not matter.
  EXPECT_EQ(log[0].rfind("uQDBGrid -> ExportGridToHTML ->文件[" + (folder / "missing" / "report.htm").string() + "]导出失败!", 0),
            0u)
      << log[0];
}

TEST(FormatDBGrid, PrintLeavesTheSpacerOutAndShowsItAgain) {
  LedgerForm form(kLook + kLedger);
  form.addRows(3);
  form.formatter.BeforeGridStrings = {"交易商:T001"};
  // Starts as true, so a false afterwards also proves that the preview handler ran.
  bool spacerShownWhilePrinting = true;
  const auto pdf = form.folder.library.path() / "print.pdf";
  // Paints into a PDF file instead of opening a window; the size check at the end shows that
  // something was really printed.
  platform::setPrintPreviewHandler([&](const platform::PrintPainter& paint) {
    spacerShownWhilePrinting = form.grid->column(colSpacer).visible;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    paint(printer);
  });
  EXPECT_TRUE(form.formatter.Print("出入金明细"));
  platform::setPrintPreviewHandler({});
  EXPECT_FALSE(spacerShownWhilePrinting);
  EXPECT_TRUE(form.grid->column(colSpacer).visible);
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST(FormatDBGrid, ClicksToggleOnlyTheRecordUnderTheMouse) {
  LedgerForm form(kLook + kLedger);
  form.formatter.CheckBoxFlag = true;
  form.formatter.CheckColFlag = colCheck;
  int buttonClicks = 0;
  form.formatter.EditButtonClick = [&](DataGrid* sender, bool&) {
    EXPECT_EQ(sender, form.grid);
    ++buttonClicks;
  };
  form.addRows(4);
  platform::DataSet& ds = *form.formatter.ClientDataSet();
  // Puts the stored check-box values of the four rows into one text, so "0010" means that only the
  // third record is ticked.
  auto flags = [&] {
    std::string out;
    for (int row = 0; row < 4; ++row) out += form.grid->storedText(row, colCheck);
    return out;
  };
  const QRect cell = form.grid->cellRect(2, colCheck);
  form.click(cell.center());
  EXPECT_EQ(flags(), "0010");
  // Rows count from 0 and record numbers from 1, so a click in row 2 makes record 3 current.
  EXPECT_EQ(ds.recNo(), 3);

  // The title is 24 pixels high, so y = 5 is inside it. A click there, on the footer or with the
  // right button must change no record.
  form.click(QPoint(cell.center().x(), 5));  // its title
  // Goes up from the bottom edge until a point lies in the footer, so the test needs no fixed
  // footer position.
  for (int y = form.grid->height() - 1; y > 0; --y) {
    if (form.grid->hitTest(QPoint(cell.center().x(), y)).area == GridArea::Footer) {
      form.click(QPoint(cell.center().x(), y));
      break;
    }
  }
  form.click(form.grid->cellRect(1, colCheck).center(), Qt::RightButton);
  EXPECT_EQ(flags(), "0010");

  form.click(form.grid->cellRect(1, colButton).center());
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(form.folder.errorLog().size(), 0u);
}

// With 名称 at 200 the other columns take 60 + 200 + 90 + 40 + 50 = 440, and the margin is now 30.
// Without 名称 they take 240, so a hidden column's width is not counted.
TEST(FormatDBGrid, SpacerFollowsTheOtherColumnsWidths) {
  LedgerForm form(kLook + kLedger);
  const int room = form.window.contentsRect().width();
  form.grid->setColumnWidth(colName, 200);
  EXPECT_EQ(form.grid->column(colSpacer).width, room - 440 - 30);
  form.grid->setColumnWidth(colName, room - 240 - 10);  // 10 pixels left: less than the margin
  EXPECT_EQ(form.grid->column(colSpacer).width, 0);
  EXPECT_TRUE(form.grid->column(colSpacer).visible);
  form.grid->setColumnVisible(colName, false);
  EXPECT_EQ(form.grid->column(colSpacer).width, room - 240 - 30);
}

TEST(FormatDBGrid, CellsAndTitlesTakeTheFormattersColours) {
  std::string look = kLook;
  // The two keys must go in before [HeaderStyle], because that keeps them inside [GridParam].
  look.insert(look.find("[HeaderStyle]"), "OldColor=$00EEEEEE\r\nEvenColor=$00DDDDDD\r\n");
  LedgerForm form(look + kLedger);
  form.addRows(4);
  platform::DataSet& ds = *form.formatter.ClientDataSet();
  ds.setRecNo(4);
  ds.edit();
  ds.setText("Col7", "1");
  ds.post();
  // Record 4 has been ticked, and record 2 is now the current one. These are the two even records,
  // and both show their own colour, so EvenColor is not seen in any row.
  ds.setRecNo(2);
  const QImage image = platform::testing::render(*form.grid);
  auto at = [&](int row) {
    const QRect r = form.grid->cellRect(row, colName);
    // Three pixels in from the cell's corner, to read the background rather than the text.
    return platform::testing::pixelAt(image, r.x() + 3, r.y() + 3);
  };
  EXPECT_EQ(at(0), 0xEEEEEEu);  // record 1: odd
  EXPECT_EQ(at(1), 0xC0DCC0u);  // the current row
  EXPECT_EQ(at(2), 0xEEEEEEu);
  EXPECT_EQ(at(3), 0xC0DCC0u);  // ticked
  platform::testing::writeSnapshot(image, "formatted_grid");

  // With the focus the titles take TitleHotColor, red here, and without it TitleUpColor, blue. The
  // events are processed so that the focus change reaches the grid before its style is read.
  form.grid->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form.grid->styles().title.color, platform::clRed);
  form.window.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form.grid->styles().title.color, platform::clBlue);
}

TEST(FormatDBGrid, AGridThatOutlivesItsFormatterStillPaints) {
  GridFolder folder(kLook + kLedger);
  platform::testing::ensureGuiApplication();
  DataGrid grid;
  grid.setObjectName(QStringLiteral("Ledger"));
  {
    TFormatDBGrid formatter;
    formatter.SetDBGrid(&grid);
    std::string error;
    formatter.FormatDBGrid(false, error, true);
    platform::DataSet* rows = formatter.ClientDataSet();
    rows->append();
    rows->post();
    // The grid must let go of the formatter's rows while the formatter still exists.
    grid.setDataSet(nullptr);
  }
  platform::DataSet ds;
  // One field and one row are enough to make the grid paint a cell after the formatter is gone,
  // which would fail if painting still called into it.
  ds.setDataPacket({{{"Col1", FieldType::String, 0}}, {{platform::FieldValue{std::string("x")}}}});
  grid.setDataSet(&ds);
  EXPECT_FALSE(platform::testing::render(grid).isNull());
}

}  // namespace
}  // namespace cashgate
