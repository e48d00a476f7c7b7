/*
 * Drives a grid builder's popup menu, first against a recording view and then, for the exports,
 * against a real data grid with two records. Tests build the grid, trigger menu items by object
 * name and compare the recorded view calls, message boxes, log texts and the files written under
 * folder_. Message boxes are caught by the dialog seam of GridMenu, while save dialogs are
 * answered by a handler that GridExports installs and removes. Two small fixtures derived from
 * GridMenu alter the menu dictionary before the build, to show what a lacking or a short entry
 * does.
 */
#include "plugins/financing/grids/grid_popup_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <regex>

#include "platform/core/format.h"
#include "platform/data/data_set.h"
#include "platform/gui/message_box.h"
#include "platform/gui/save_dialog.h"
#include "platform/window/recording_dialog_seam.h"
#include "plugins/financing/grids/tests/builder_fixture.h"

namespace loanwell {
namespace {

using platform::RecordingDialogSeam;

// The menu as a list: "name" per item, "name{...}" with its sub-menu,
// "-" marking a disabled item and "~" a hidden one.
std::string outline(const QMenu& menu) {
  // Follows the order of actions() and recurses into sub-menus, so one string comparison checks
  // order, nesting and state together. Separators appear under their object names, as items do.
  std::string out;
  for (const QAction* action : menu.actions()) {
    if (!out.empty()) out += ' ';
    out += action->objectName().toStdString();
    // A hidden action also answers that it is disabled.
    if (!action->isVisible()) out += '~';
    else if (!action->isEnabled()) out += '-';
    // The state mark comes before the braces: a disabled cm05 would read "cm05-{...}".
    if (action->menu()) out += '{' + outline(*action->menu()) + '}';
  }
  return out;
}

// Finds an action by object name and throws when there is none, so a missing item fails the test
// with its name instead of a null pointer being dereferenced by the caller.
QAction* item(const QMenu& menu, const char* name) {
  // findChildren descends through the whole object tree, so an item of a sub-menu owned by this
  // menu is found from the top as well.
  for (QAction* action : menu.findChildren<QAction*>())
    if (action->objectName() == QString::fromLatin1(name)) return action;
  // A menu can list an action that is not its child, hence the second search.
  for (QAction* action : menu.actions())
    if (action->objectName() == QString::fromLatin1(name)) return action;
  throw std::runtime_error(std::string("no menu item ") + name);
}

// Adds a recording dialog seam to the builder fixture. The dictionary is a parameter so that
// derived fixtures can build from altered menu entries.
class GridMenu : public testing::GridBuilderFixture {
 protected:
  explicit GridMenu(const std::string& dictionary = testing::GridDictionary()) : GridBuilderFixture(dictionary) {}

  // Picks the message boxes out of the recorded requests, in the order they came up. The result
  // holds copies, which stay valid when dialogs_ is cleared.
  std::vector<RecordingDialogSeam::Request> boxes() const {
    std::vector<RecordingDialogSeam::Request> out;
    for (const auto& request : dialogs_.requests())
      if (request.what == RecordingDialogSeam::What::MessageBox) out.push_back(request);
    return out;
  }

  // Must stand before seam_, which takes a reference to it: members are constructed in this order
  // and destroyed in the reverse one.
  RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam seam_{dialogs_};
};

TEST_F(GridMenu, NineEntriesMakeTheMenuWithTheColumnsAndTheExportsAsSubMenus) {
  auto builder = build("Layout");
  QMenu& menu = *builder->PopupMenu()->PopupMenu();
  // The columns hidden by SysVisible and the check boxes are not listed.
  EXPECT_EQ(outline(menu), "cm01 Line1 cm02{CODE MONEY} cm03 cm04 Line2 cm05{cm06 cm07 cm08-} Line3 cm09~");
  // The separators and the two sub-menu items are among these actions, so they must carry the tag
  // too.
  for (const QAction* action : menu.actions()) {
    SCOPED_TRACE(action->objectName().toStdString());
    EXPECT_EQ(action->property("Tag").toInt(), kGridMenuTag);
  }
  EXPECT_TRUE(item(menu, "Line1")->isSeparator());
  EXPECT_TRUE(item(menu, "Line1")->text().isEmpty()) << "a caption shows on the line";
  EXPECT_EQ(item(menu, "cm01")->text(), "保存表格布局");
  QMenu& columns = *builder->PopupMenu()->ColumnsMenu();
  // The shown caption is not the stored one: the saving test below finds this column in the file
  // as "Code 金额".
  EXPECT_EQ(item(columns, "CODE")->text(), "CODE 金额(元)");
  EXPECT_TRUE(item(columns, "CODE")->isChecked());
  EXPECT_TRUE(item(menu, "cm04")->isCheckable());
  EXPECT_FALSE(item(menu, "cm04")->isChecked());

  // Built again, the menu holds its items once; an item of its owner's stays first.
  menu.insertAction(menu.actions().front(), new QAction(QStringLiteral("own"), &menu));
  menu.actions().front()->setObjectName(QStringLiteral("own"));
  builder->Build();
  // The separators are numbered anew by position. With the owner's item in front a line now
  // precedes cm01, so the old Line1 becomes Line2 and the last one Line4.
  EXPECT_EQ(outline(menu), "own Line1 cm01 Line2 cm02{CODE MONEY} cm03 cm04 Line3 cm05{cm06 cm07 cm08-} Line4 cm09~");
}

// The entry is split at its commas. The second part is the name, trimmed of blanks, and the fourth
// tells whether the item is enabled.
TEST(GridMenuEntry, NeedsSixParts) {
  EXPECT_EQ(ParseGridMenuEntry("刷新数据, cm03 ,,0,1,1")->Name, "cm03");
  EXPECT_FALSE(ParseGridMenuEntry("刷新数据, cm03 ,,0,1,1")->Enabled);
  EXPECT_TRUE(ParseGridMenuEntry("刷新数据,cm03,,yes,1,0")->Enabled);  // no Boolean: the default
  EXPECT_FALSE(ParseGridMenuEntry("刷新数据,cm03,,1,1,").has_value());  // the trailing empty part does not count
  EXPECT_FALSE(ParseGridMenuEntry("刷新数据,cm03,,1,1").has_value());
  // The commas give seven parts here. Dropping the empty last one leaves six, of which the sixth
  // is empty, and that is enough.
  EXPECT_TRUE(ParseGridMenuEntry("刷新数据,cm03,,1,1,,").has_value());
}

class GridMenuOfEightEntries : public GridMenu {
 protected:
  // The pattern cuts the whole ninth Entry element out of the text before the dictionary is made
  // from it.
  GridMenuOfEightEntries()
      : GridMenu(testing::GridDictionary(
            std::regex_replace(testing::kGridMenus, std::regex(R"(\s*<Entry Code="9"[^>]*>)"), ""))) {}
};

TEST_F(GridMenuOfEightEntries, LeavesTheMenuAsItIs) {
  auto builder = build("Layout");
  // With an entry lacking, none of the other eight gets an item either; the view is still given
  // the empty menu.
  EXPECT_TRUE(builder->PopupMenu()->PopupMenu()->actions().isEmpty());
  EXPECT_EQ(view_.menu, builder->PopupMenu()->PopupMenu());
}

class GridMenuWithAShortEntry : public GridMenu {
 protected:
  // Empties the last part of the cm02 entry. As a trailing empty part does not count, five parts
  // remain, while the number of entries is still nine.
  GridMenuWithAShortEntry()
      : GridMenu(testing::GridDictionary(std::regex_replace(testing::kGridMenus, std::regex("显示列,cm02,,1,1,-1"),
                                                            "显示列,cm02,,1,1,"))) {}
};

TEST_F(GridMenuWithAShortEntry, GetsNoItemForIt) {
  auto builder = build("Layout");
  // Unlike a lacking entry, a short one costs just its own item: the others and their separators
  // stay as in the full menu. Without cm02 there is no columns menu.
  EXPECT_EQ(outline(*builder->PopupMenu()->PopupMenu()),
            "cm01 Line1 cm03 cm04 Line2 cm05{cm06 cm07 cm08-} Line3 cm09~");
  EXPECT_EQ(builder->PopupMenu()->ColumnsMenu(), nullptr);
}

TEST_F(GridMenu, ItemsSwitchColumnsAndWidthsRefreshAndPreview) {
  auto builder = build("Layout");
  int refreshed = 0;
  builder->OnRefreshData = [&] { ++refreshed; };
  builder->Title = "融资账户查询";
  QMenu& menu = *builder->PopupMenu()->PopupMenu();
  // Drops the calls made by the build, so that the comparison below sees what the items cause and
  // nothing else.
  view_.calls.clear();

  // MONEY is column 1 and starts visible, so triggering its checked item hides it.
  item(*builder->PopupMenu()->ColumnsMenu(), "MONEY")->trigger();
  item(menu, "cm04")->trigger();
  item(menu, "cm03")->trigger();
  // cm09 is hidden in the menu, but triggering it from code still runs the preview, under the
  // builder's Title.
  item(menu, "cm09")->trigger();
  // Three calls for four items: the refresh of cm03 does not touch the view and shows in the
  // counter instead.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"SetColumnVisible 1 off", "SetOptions", "PrintPreview 融资账户查询"}));
  EXPECT_FALSE(item(*builder->PopupMenu()->ColumnsMenu(), "MONEY")->isChecked());
  EXPECT_TRUE(view_.options.autoWidth);
  // The width option is kept by the builder as well as handed to the view.
  EXPECT_TRUE(builder->PrivateParams().ColumnsAutoWidth);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(GridMenu, SavingKeepsOrderWidthAndVisibilityWithTheCaptionAsTheFileHadIt) {
  auto builder = build("Layout");
  builder->LayoutFile = (folder_ / "Loanwell.dat").string();
  // The user puts MONEY first, widens CODE and hides it; a column of no record joins.
  view_.Move(1, 0);
  // Move changes the display order alone, so index 0 of columns is still CODE.
  view_.columns[0].width = 75;
  view_.columns[0].visible = false;
  view_.columns.push_back({});
  view_.columns.back().fieldName = "EXTRA";
  // CODE, MONEY, HIDDEN and CHECK hold the indexes 0 to 3, so the added column is 4 and is
  // displayed last.
  view_.order.push_back(4);
  item(*builder->PopupMenu()->PopupMenu(), "cm01")->trigger();

  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "表格布局保存成功!");
  EXPECT_EQ(boxes()[0].number, platform::MB_ICONINFORMATION);

  pugi::xml_document saved;
  ASSERT_TRUE(saved.load_file((folder_ / "Loanwell.dat").c_str()));
  const pugi::xml_node item = saved.child("Root").child("Grid").find_child_by_attribute("Code", "Layout");
  std::vector<std::string> rows;
  for (pugi::xml_node field : item.children()) {
    rows.push_back(std::string(field.attribute("FieldName").value()) + " " + field.attribute("FieldDesc").value() +
                   " " + field.attribute("ColWidth").value() + " " + field.attribute("Visible").value());
  }
  // The rows follow the display order, and EXTRA is left out because no record describes it. The
  // captions are those of the file, not the shown "CODE 金额(元)": the replacement runs again at each
  // reading, so a stored replaced caption would grow every time.
  EXPECT_EQ(rows, (std::vector<std::string>{"MONEY 金额 90 1", "CODE Code 金额 75 0", "HIDDEN 隐藏 40 0",
                                            "CHECK 选择 80 1"}));
  std::vector<std::string> attributes;
  for (pugi::xml_attribute attribute : item.child("Field").attributes()) {
    attributes.push_back(std::string(attribute.name()) + "=" + attribute.value());
  }
  // ColIndex reads 2 although MONEY is the first row; it is the sequence of the rows that carries
  // the user's order.
  EXPECT_EQ(attributes, (std::vector<std::string>{
                            "AEntityID=LAYOUT", "TableName=", "FieldName=MONEY", "FieldDesc=金额", "DataField=MONEY",
                            "Visible=1", "SysVisible=1", "ColIndex=2", "ColWidth=90", "FieldType=2", "FieldSize=30",
                            "Alignment=1", "CalcType=3", "DisplayFormat=#,##0.00", "DictCode=", "ColFont=",
                            "ColColor=", "ColKind=0", "ColButtonBMP=", "ColFilter=1"}));
  // The rest of the document goes along.
  EXPECT_TRUE(saved.child("Root").child("Grid").find_child_by_attribute("Code", "Kinds"));
  EXPECT_TRUE(saved.child("Root").child("Dict").find_child_by_attribute("Code", "GridMenus"));

  // Built again in this run and read at the next start: the saved layout, captions not grown.
  builder->Build();
  // The rebuilt view takes its columns in the saved order, so MONEY is now index 0 and CODE index
  // 1.
  EXPECT_EQ(view_.columns[0].fieldName, "MONEY");
  EXPECT_EQ(view_.columns[1].caption, "CODE 金额(元)");
  EXPECT_FALSE(view_.columns[1].visible);
  const TGridXML next((folder_ / "Loanwell.dat").string(), testing::GrowingReplace);
  TGridInfo* layout = nullptr;
  // The grid is found although its code is asked for in lower case.
  ASSERT_TRUE(next.FindGrid("layout", layout));
  // The stored "金额" went through the replacement once; a doubled unit here would mean that the
  // shown caption had been saved.
  EXPECT_EQ(layout->Items[0].FieldDesc, "金额(元)");
  EXPECT_EQ(layout->Items[1].ColWidth, 75);
}

TEST_F(GridMenu, ASaveThatCannotBeWrittenShowsWhyAndNoSuccess) {
  auto builder = build("Layout");
  // The parent folder does not exist, so the file cannot be created.
  builder->LayoutFile = (folder_ / "no such folder" / "Loanwell.dat").string();
  item(*builder->PopupMenu()->PopupMenu(), "cm01")->trigger();
  // A single box means that the error takes the place of the success message and does not merely
  // precede it.
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].number, platform::MB_ICONERROR);
  EXPECT_NE(boxes()[0].text.find("no such folder"), std::string::npos) << boxes()[0].text;
  ASSERT_EQ(log_.texts.size(), 1u);
  // rfind from position 0 can match at the start alone, which makes this a prefix test. The middle
  // part is the name of the triggered item.
  EXPECT_EQ(log_.texts[0].rfind("uXMLGrid -> cm01 -> ", 0), 0u) << log_.texts[0];
}

// Binds a builder of its own to a real grid, because the recording view's ExportRows returns null
// and would leave nothing to write. Each save dialog is recorded in requests and answered with the
// current value of answer.
class GridExports : public GridMenu {
 protected:
  GridExports() : grid(&window), gridView(grid) {
    data.addFieldDef("CODE", platform::FieldType::String, 10);
    data.addFieldDef("MONEY", platform::FieldType::Float);
    data.createDataSet();
    for (const auto& [code, money] : {std::pair{"A1", "1234.5"}, std::pair{"B2", "20"}}) {
      data.append();
      data.setText("CODE", code);
      data.setText("MONEY", money);
      data.post();
    }
    grid.setDataSet(&data);
    builder = makeBuilder();
    builder->GridID = "Layout";
    builder->Bind(&grid, &gridView);
    platform::setSaveDialogHandler([this](const platform::SaveDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
  }
  // The handler captured this fixture's address, so it has to go before the fixture does.
  ~GridExports() override { platform::setSaveDialogHandler(nullptr); }

  QWidget window;
  platform::DataGrid grid;
  TDataGridView gridView;
  platform::DataSet data;
  std::unique_ptr<TFormatCxGridBase> builder;
  std::vector<platform::SaveDialogRequest> requests;
  // Holds the file name and the 1-based filter number to return; empty stands for a cancelled
  // dialog.
  std::optional<platform::SaveDialogAnswer> answer;
};

TEST_F(GridExports, WriteEveryRowInTheFormatAskedForAndSaySo) {
  const std::string text = (folder_ / "rows.txt").string(), html = (folder_ / "rows.htm").string(),
                    excel = (folder_ / "rows.xlsx").string(), any = (folder_ / "all.txt").string();
  QMenu& menu = *builder->PopupMenu()->PopupMenu();
  answer = platform::SaveDialogAnswer{text, 1};
  // The build leaves cm08 disabled, so it is enabled before it is triggered.
  item(menu, "cm08")->setEnabled(true);
  item(menu, "cm08")->trigger();
  answer = platform::SaveDialogAnswer{html, 1};
  item(menu, "cm07")->trigger();
  answer = platform::SaveDialogAnswer{excel, 1};
  item(menu, "cm06")->trigger();
  answer = platform::SaveDialogAnswer{any, 3};  // the text filter of the three
  builder->ExportData();

  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].filter, "文本文件 (*.txt)|*.txt");
  EXPECT_EQ(requests[0].defaultExtension, "txt");
  EXPECT_EQ(requests[1].filter, "Html 文件 (*.htm)|*.htm");
  EXPECT_EQ(requests[2].filter, "Excel文件 (*.xlsx)|*.xlsx");
  EXPECT_EQ(requests[2].defaultExtension, "xlsx");
  EXPECT_EQ(requests[3].filter, "Excel 文档 (*.xlsx)|*.XLSX|HTML 文件 (*.htm)|*.HTM|文本文件 (*.txt)|*.TXT");
  // The dialog with three filters names no default extension; the one added to the file name
  // depends on the filter chosen.
  EXPECT_EQ(requests[3].defaultExtension, "");

  // Tab-separated text: captions, one line per record in the column's display format, then the
  // totals. 1234.5 + 20 = 1254.5, written as 1,254.50.
  const std::string rows = "CODE 金额(元)\t金额(元)\nA1\t1,234.50\nB2\t20.00\n合计\t1,254.50\n";
  EXPECT_EQ(platform::testing::readBytes(text), rows);
  EXPECT_EQ(platform::testing::readBytes(any), rows);
  EXPECT_NE(platform::testing::readBytes(html).find("1,234.50</td>"), std::string::npos)
      << platform::testing::readBytes(html);
  // An xlsx file is a ZIP package, and those begin with the bytes PK.
  EXPECT_EQ(platform::testing::readBytes(excel).substr(0, 2), "PK");
  std::vector<std::string> told;
  for (const auto& box : boxes()) told.push_back(box.text);
  EXPECT_EQ(told, (std::vector<std::string>{platform::Format("[%s]文件导出成功!", text),
                                            platform::Format("[%s]文件导出成功!", html),
                                            platform::Format("[%s]文件导出成功!", excel),
                                            platform::Format("[%s]文件导出成功!", any)}));
}

TEST_F(GridExports, TheChosenFormatsExtensionIsAddedUnlessTheNameEndsWithIt) {
  // Only the chosen format's extension counts as one, in either letter case: page.HTM stays as it
  // is with filter 2, but report.txt with filter 1 becomes report.txt.xlsx. The dots of 融资.2026.03
  // belong to the name, so .xlsx is appended there and nothing is replaced.
  const struct {
    const char* typed;
    int filter;           // of the three-format dialog; 0: the menu's Excel export
    const char* written;  // and named in the success message
    const char* starts;   // the file's first bytes
  } cases[] = {
      {"report", 1, "report.xlsx", "PK"},
      {"report", 2, "report.htm", "<"},
      {"report", 3, "report.txt", "CODE"},
      {"sheet", 0, "sheet.xlsx", "PK"},
      {"融资.2026.03", 1, "融资.2026.03.xlsx", "PK"},
      {"kept.dat", 3, "kept.dat.txt", "CODE"},
      {"page.HTM", 2, "page.HTM", "<"},
      {"book.xlsx", 0, "book.xlsx", "PK"},
      {"report.txt", 1, "report.txt.xlsx", "PK"},
      {"page.htm", 0, "page.htm.xlsx", "PK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.filter));
    // Cleared for each case, so that exactly one box can be expected below.
    dialogs_.clear();
    // Case value 0 stands for the menu's export, whose dialog has a single filter, hence number 1.
    answer = platform::SaveDialogAnswer{(folder_ / c.typed).string(), c.filter ? c.filter : 1};
    if (c.filter)
      builder->ExportData();
    else
      item(*builder->PopupMenu()->PopupMenu(), "cm06")->trigger();
    const std::string written = (folder_ / c.written).string();
    EXPECT_EQ(platform::testing::readBytes(written).rfind(c.starts, 0), 0u);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, platform::Format("[%s]文件导出成功!", written));
  }
  // The file must exist under the completed name alone, not also as it was typed.
  for (const char* bare : {"report", "sheet", "融资.2026.03", "kept.dat"})
    EXPECT_FALSE(std::filesystem::exists(folder_ / bare)) << bare;
}

TEST_F(GridExports, AFailedExportNamesTheFileAndWhyInAWrappedBox) {
  for (const int format : {1, 2, 3}) {
    SCOPED_TRACE(format);
    dialogs_.clear();
    log_.texts.clear();
    answer = platform::SaveDialogAnswer{(folder_ / "no such folder" / "融资.2026.03").string(), format};
    // The command name passed here is the middle part of the log line checked below.
    builder->RunUserCommand("btnExport", [&] { builder->ExportData(); });  // as the list frames' button runs it
    // The message names the file with its extension added, so the name is completed before the
    // writing is tried.
    const std::string file =
        (folder_ / "no such folder" / (std::string("融资.2026.03.") + (format == 1 ? "xlsx" : format == 2 ? "htm" : "txt")))
            .string();
    ASSERT_EQ(boxes().size(), 1u);
    const RecordingDialogSeam::Request box = boxes()[0];
    EXPECT_EQ(box.number, platform::MB_ICONERROR);
    const std::string heading = "文件[" + file + "]导出失败!原因:";
    EXPECT_EQ(box.text.rfind(heading, 0), 0u) << box.text;
    EXPECT_GT(box.text.size(), heading.size()) << "the grid layer's reason follows";
    ASSERT_EQ(log_.texts.size(), 1u);
    EXPECT_EQ(log_.texts[0], "uXMLGrid -> btnExport -> " + box.text);
    if (format == 1) {
      // The first format's box is built for real and drawn to a snapshot; processing the events
      // lets it be laid out before it is rendered.
      const auto shown = platform::MakeMessageBox(box.text, box.title, box.number);
      shown->show();
      QApplication::processEvents();
      platform::testing::writeSnapshot(platform::testing::render(*shown), "grid_export_error");
    }
  }
  // A failed export must not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "no such folder"));
}

TEST_F(GridExports, CancellingWritesNothingAndSaysNothing) {
  answer.reset();
  builder->ExportData();
  builder->ExportText();
  // Both exports did ask for a file name, so the silence checked next comes from the cancelling.
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path() / "Resource"));
}

}  // namespace
}  // namespace loanwell
