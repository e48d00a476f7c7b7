/*
 * Drives a single query frame against the test middleware and checks the query sent, the grid, the
 * status text, the busy state and the Queried signal. The fixture's frame asks for function code
 * 71012; tests that need other columns change the grid id and code, or put a packet of their own
 * into the dataset. A refusal is shown and Query returns, while a failed call or an unreadable
 * answer throws; in each case the rows stay. The trait words are checked first as plain results,
 * then as pixels of the drawn grid.
 */
#include "plugins/financing/frames/pb_frame_query_base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>

#include "platform/gui/form.h"
#include "platform/gui/save_dialog.h"
#include "platform/gui/system_colours.h"
#include "platform/rpc/remote_error.h"
#include "plugins/financing/frames/tests/frame_host.h"
#include "plugins/financing/frames/trait_cell.h"
#include "plugins/financing/grids/grid_popup_menu.h"
#include "runtime/contract/system_config.h"

namespace loanwell {
namespace {

using platform::DialogKind;
using platform::RecordingDialogSeam;

class QueryFrame : public testing::FrameHost {
 protected:
  QueryFrame() {
    window.resize(700, 300);
    frame = TFrameBase::Create<TPBFrameQueryBase>(&window, 7);
    frame->SetCaption("融资账户查询");
    // Set after Create, whose preparation clears the function code and the parameters.
    frame->SetGridID("PBFinancingMoneyGrid");
    frame->FunctionCode = "71012";
    frame->Params.Add("BEGINDATE=20260301");
    window.show();
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (const auto& column : frame->cxGrid->columns()) out.push_back(column.caption);
    return out;
  }

  platform::Form window;
  TPBFrameQueryBase* frame;
};

TEST_F(QueryFrame, AQueryFillsTheGridTheDictionaryBuilt) {
  // Made before the query, as a spy records only what is emitted after it.
  QSignalSpy queried(frame, &TPBFrameQueryBase::Queried);
  frame->Query();

  EXPECT_EQ(queries(), (std::vector<std::string>{"71012: BEGINDATE=20260301"}));
  EXPECT_EQ(captions(), (std::vector<std::string>{"会员代码", "融资额度", "已用额度", "余额", "应计利息"}));
  EXPECT_EQ(frame->cxGrid->column(1).width, 110);
  EXPECT_EQ(frame->RecordCount(), 3);
  // The grid's text, with thousands separator and two decimals, not the stored value.
  EXPECT_EQ(frame->cxGrid->cellText(0, 1), "100,000.25");
  EXPECT_EQ(frame->cxGrid->footerText(0), "合计");
  EXPECT_EQ(frame->cxGrid->footerText(4), "600,001.50");
  EXPECT_EQ(frame->cxGrid->currentRow(), 0);
  EXPECT_FALSE(frame->Busy());
  EXPECT_EQ(statusBar.texts, (std::vector<std::string>{"融资账户查询:共查询到3条记录"}));
  ASSERT_EQ(queried.count(), 1);
  EXPECT_TRUE(queried[0][0].toBool());
  EXPECT_EQ(frame->FrameID(), 7);
  EXPECT_TRUE(frame->Created());

  // Lets the pending layout and paint events run before the picture is taken.
  QApplication::processEvents();
  const QImage shot = platform::testing::render(window);
  platform::testing::writeSnapshot(shot, "query_frame");
  // The titles stand on the dictionary's header colour.
  const QRect cell = frame->cxGrid->cellRect(0, 1).translated(frame->cxGrid->mapTo(&window, QPoint()));
  // 20 pixels above the first row's top lies in the title row, and 4 from the left keeps off the
  // cell's edge.
  EXPECT_EQ(platform::testing::pixelAt(shot, cell.left() + 4, cell.top() - 20),
            platform::fromQColor(platform::toQColor(platform::clBtnFace)));
}

TEST_F(QueryFrame, TheShippedMenuListsTheGridsColumns) {
  QMenu& menu = *frame->GridBuilder()->PopupMenu()->PopupMenu();
  QMenu& columns = *frame->GridBuilder()->PopupMenu()->ColumnsMenu();
  std::vector<std::string> listed;
  for (const QAction* action : columns.actions()) listed.push_back(action->text().toStdString());
  EXPECT_EQ(listed, captions());
  EXPECT_EQ(menu.actions().front()->text(), "保存表格布局");

  // Both as they pop up, the columns beside the menu.
  menu.adjustSize();
  columns.adjustSize();
  const QImage menuShot = platform::testing::render(menu), columnsShot = platform::testing::render(columns);
  // The 12 is a margin of 4 left, between and right of the two pictures; the 8 is 4 above and
  // below.
  QImage sheet(menuShot.width() + columnsShot.width() + 12, std::max(menuShot.height(), columnsShot.height()) + 8,
               QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.drawImage(4, 4, menuShot);
  painter.drawImage(menuShot.width() + 8, 4, columnsShot);
  // Ended before the sheet is written, while nothing paints on it.
  painter.end();
  platform::testing::writeSnapshot(sheet, "grid_menu");
}

TEST_F(QueryFrame, TheMenusRefreshAsksForTheListAgainAsItWasAsked) {
  frame->Query();
  for (QAction* action : frame->GridBuilder()->PopupMenu()->PopupMenu()->actions())
    if (action->objectName() == QLatin1String("cm03")) action->trigger();
  // Two equal lines: a refresh leaves the parameters as they were.
  EXPECT_EQ(queries(), (std::vector<std::string>{"71012: BEGINDATE=20260301", "71012: BEGINDATE=20260301"}));
  EXPECT_EQ(statusBar.texts.size(), 2u);
}

TEST_F(QueryFrame, ActivatingTheFrameQueriesWhenConfigSaysAutoQuery) {
  // An id of 0 keeps the 7 the frame was created with, while 9 replaces it. The last number is how
  // many queries the activation adds.
  const struct {
    bool autoQuery;
    int32_t id;
    int32_t frameId;
    size_t queried;
  } cases[] = {{true, 0, 7, 1}, {false, 9, 9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoQuery);
    GetSelfParams().Config->AutoQuery = c.autoQuery;
    const size_t before = queries().size();
    frame->ActivateFrame(c.id);
    EXPECT_EQ(frame->FrameID(), c.frameId);
    EXPECT_EQ(queries().size(), before + c.queried);
  }
}

TEST_F(QueryFrame, ABlankFunctionCodeAsksNothing) {
  frame->FunctionCode = "  ";
  QSignalSpy queried(frame, &TPBFrameQueryBase::Queried);
  // Through the button, the call still ends at Query's early return, so there is not even a
  // Queried with false.
  frame->btnQuery->click();
  EXPECT_TRUE(queries().empty());
  EXPECT_TRUE(statusBar.texts.empty());
  EXPECT_EQ(queried.count(), 0);
}

TEST_F(QueryFrame, ARefusedQueryShowsTheMiddlewaresTextAndKeepsTheRows) {
  frame->Query();
  middleware.refuseQueries("<RED>无权查询</C>");
  // Made after the first query, so its count of 1 belongs to the refused one.
  QSignalSpy queried(frame, &TPBFrameQueryBase::Queried);
  frame->btnQuery->click();
  // The text arrives with its markup untouched.
  EXPECT_EQ(host.dialogs.messages(DialogKind::Warning), (std::vector<std::string>{"<RED>无权查询</C>"}));
  EXPECT_EQ(frame->RecordCount(), 3);
  // Still the first query's text: a refusal writes nothing to the status bar.
  EXPECT_EQ(statusBar.texts.size(), 1u);
  ASSERT_EQ(queried.count(), 1);
  EXPECT_FALSE(queried[0][0].toBool());
  EXPECT_FALSE(frame->Busy());
}

TEST_F(QueryFrame, AnErrorOfTheCallOrTheAnswerReachesTheCallerAndLeavesTheFrameIdleWithItsRows) {
  frame->Query();
  middleware.push(testbed::Script::exception("EROException", "数据库忙"));
  EXPECT_THROW(frame->Query(), platform::rpc::RemoteError);
  EXPECT_FALSE(frame->Busy());
  // The call failed before there was an answer to put into the table.
  EXPECT_EQ(frame->RecordCount(), 3);

  middleware.serveFinancingData(false);  // the answer is no dataset stream
  // This time the call succeeds and reading its bytes throws, which also happens before the table
  // is replaced.
  EXPECT_THROW(frame->Query(), platform::DataSetError);
  EXPECT_FALSE(frame->Busy());
  EXPECT_EQ(frame->RecordCount(), 3);
}

TEST_F(QueryFrame, TheExportButtonShowsAFailedExportAsTheGridsMenuDoes) {
  frame->Query();
  // The first path lies in a folder that does not exist, so the export fails. The second is typed
  // without an ending, and the message names rows.txt.
  const struct {
    const char* name;
    int icon;
    const char* says;
  } cases[] = {
      {"no such folder/rows", platform::MB_ICONERROR, "no such folder"},
      {"rows", platform::MB_ICONINFORMATION, "rows.txt]文件导出成功!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case counts its own boxes, so those of the case before have to go.
    host.dialogs.clear();
    const std::string typed = host.path(c.name).string();
    platform::setSaveDialogHandler([&](const platform::SaveDialogRequest&) {
      return std::optional<platform::SaveDialogAnswer>({typed, 3});
    });
    frame->btnExport->click();
    // The handler refers to this round's `typed`, so it is removed before that string goes.
    platform::setSaveDialogHandler(nullptr);
    const auto& requests = host.dialogs.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].what, RecordingDialogSeam::What::MessageBox);
    EXPECT_EQ(requests[0].number, c.icon);
    EXPECT_NE(requests[0].text.find(c.says), std::string::npos) << requests[0].text;
  }
}

TEST_F(QueryFrame, CtrlShiftHAloneShowsTheGridIdAndFunctionCode) {
  // Ctrl and Shift are both needed, and a further Alt or Meta spoils the combination.
  const struct {
    Qt::KeyboardModifiers modifiers;
    bool shown;
  } cases[] = {
      {Qt::ControlModifier | Qt::ShiftModifier, true},
      {Qt::ControlModifier, false},
      {Qt::ShiftModifier, false},
      {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, false},
      {Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.modifiers));
    host.dialogs.clear();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_H, c.modifiers);
    // Sent to the view inside the grid, so the way from there to the grid's keyPressed signal is
    // covered too.
    QApplication::sendEvent(frame->cxGrid->view(), &key);
    const auto requests = host.dialogs.requests();
    // Stops here on a wrong count, as the lines below read the first request.
    ASSERT_EQ(requests.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(requests[0].what, RecordingDialogSeam::What::MessageBox);
      EXPECT_EQ(requests[0].text, "节点名: PBFinancingMoneyGrid \r\n功能码: 71012");
    }
  }
}

TEST_F(QueryFrame, SetAllCheckedTicksEveryRowAndKeepsTheCurrentRow) {
  frame->Query();
  frame->cxGrid->setCurrentRow(1);
  frame->SetAllChecked(true);  // no CHECK field: nothing changes
  // Grid rows count from 0 and records from 1, so row 1 is record 2.
  EXPECT_EQ(frame->DAMemDataTable.recNo(), 2);

  // This list has the CHECK field, in column 0.
  frame->SetGridID("PBBillFinancingNoApplyGrid");
  frame->FunctionCode = "71001";
  frame->Query();
  frame->cxGrid->setCurrentRow(2);
  frame->SetAllChecked(true);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(frame->cxGrid->storedText(row, 0), "1") << row;
  EXPECT_EQ(frame->DAMemDataTable.recNo(), 3);
  // The walk over the records ended behind the last one; the dataset and the grid must both be
  // back on the third row.
  EXPECT_EQ(frame->cxGrid->currentRow(), 2);
  EXPECT_FALSE(frame->Busy());
  // Clearing writes "0"; it does not empty the field.
  frame->SetAllChecked(false);
  EXPECT_EQ(frame->cxGrid->storedText(1, 0), "0");
}

// Field names are trimmed, but names and flags keep their case: " BSFLAG " matches, "bsflag" and
// "b" do not. B and P are both buys. A price counts by its number, so "0" and "0.00" are market
// price, while an empty or non-numeric one is not. No result means that the cell shows its stored
// value.
TEST(TraitCells, BuySellAndMarketPriceWordsOrTheValueAsStored) {
  const struct {
    const char* field;
    const char* value;
    std::optional<TTraitText> shown;
  } cases[] = {
      {"BSFLAG", "B", TTraitText{"买入", 255, platform::TAlignment::taLeftJustify}},
      {" BSFLAG ", "P", TTraitText{"买入", 255, platform::TAlignment::taLeftJustify}},
      {"BSFLAG", "S", TTraitText{"卖出", 0x8000, platform::TAlignment::taRightJustify}},
      // Anything else is no sell: it shows as it is.
      {"BSFLAG", "", std::nullopt},
      {"BSFLAG", "X", std::nullopt},
      {"BSFLAG", "b", std::nullopt},
      {"PRICE", "0", TTraitText{"市价", 255, platform::TAlignment::taRightJustify}},
      {"PRICE", "0.00", TTraitText{"市价", 255, platform::TAlignment::taRightJustify}},
      {"PRICE", "4200.5", std::nullopt},
      {"PRICE", "", std::nullopt},
      {"PRICE", "待定", std::nullopt},
      {"bsflag", "B", std::nullopt},
      {"NUM", "0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.value);
    EXPECT_EQ(TraitCellText(c.field, c.value, "买入", "卖出"), c.shown);
  }
}

// Counts the pixels of a colour inside a rectangle.
int pixelsOf(const QImage& image, QRect rect, platform::TColor colour) {
  int count = 0;
  // QRect's bottom and right are the last pixels inside, hence <= in both loops.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) count += platform::testing::pixelAt(image, x, y) == colour;
  return count;
}

TEST_F(QueryFrame, TheTradersSettingDrawsTheWordsInTheirColours) {
  // Filled without a query, so that the rows are known: a buy at 0, a sell at 12.5 and an unknown
  // flag at 12.5.
  platform::DataPacket packet;
  packet.fields = {{"BSFLAG", platform::FieldType::String, 1}, {"PRICE", platform::FieldType::Float}};
  packet.rows = {{platform::FieldValue(std::string("B")), platform::FieldValue(0.0)},
                 {platform::FieldValue(std::string("S")), platform::FieldValue(12.5)},
                 {platform::FieldValue(std::string("?")), platform::FieldValue(12.5)}};
  frame->DAMemDataTable.setDataPacket(packet);
  std::vector<platform::GridColumn> columns(2);
  columns[0].fieldName = "BSFLAG";
  columns[1].fieldName = "PRICE";
  columns[0].width = columns[1].width = 90;
  frame->cxGrid->setColumns(columns);
  // Keeps the current row's marking off the two rows whose words are looked for.
  frame->cxGrid->setCurrentRow(2);

  // cellRect counts from the grid's corner and the picture from the window's, so the rectangle is
  // shifted.
  auto cell = [&](int row, int column) { return frame->cxGrid->cellRect(row, column).translated(frame->cxGrid->mapTo(&window, QPoint())); };
  host.service().GetSystemConfig()->BSTraitDispFlag = false;
  QApplication::processEvents();
  QImage shot = platform::testing::render(window);
  EXPECT_EQ(pixelsOf(shot, cell(0, 0), 255), 0) << "the setting is off";

  host.service().GetSystemConfig()->BSTraitDispFlag = true;
  // Only a repaint is asked for between the two pictures: the data and columns stay, so the
  // setting alone makes the difference.
  frame->cxGrid->update();
  shot = platform::testing::render(window);
  platform::testing::writeSnapshot(shot, "trait_cells");
  // A lower bound, as the exact number of coloured pixels depends on the font.
  EXPECT_GT(pixelsOf(shot, cell(0, 0), 255), 10);     // 买入
  EXPECT_GT(pixelsOf(shot, cell(0, 1), 255), 10);     // 市价
  EXPECT_GT(pixelsOf(shot, cell(1, 0), 0x8000), 10);  // 卖出
  // 12.5 is no market price, and the flag "?" below is no sell, so neither cell takes a trait
  // colour.
  EXPECT_EQ(pixelsOf(shot, cell(1, 1), 255), 0);
  EXPECT_EQ(pixelsOf(shot, cell(2, 0), 0x8000), 0);
  // The sell word stands at the right of its cell.
  const QRect sell = cell(1, 0);
  // Half the width is taken off the right edge: in a cell 90 wide the left 45 pixels must hold
  // none of the sell colour.
  EXPECT_EQ(pixelsOf(shot, sell.adjusted(0, 0, -sell.width() / 2, 0), 0x8000), 0);
}

}  // namespace
}  // namespace loanwell
