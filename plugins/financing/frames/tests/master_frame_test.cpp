/*
 * Runs a date-range master above its details against the test middleware and checks which queries
 * go out, and in what order. BillApplications does what a window does: it names both grids, codes
 * and captions, and loads the details by the master row's REQBILL. The fixture sets the trade date
 * before it creates the frame, since preparation copies that date into both date edits.
 */
#include "plugins/financing/frames/pb_frame_time_master_query_base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

#include "controls/date_edit.h"
#include "platform/core/date_time.h"
#include "platform/core/trim.h"
#include "platform/gui/form.h"
#include "plugins/financing/frames/pb_frame_query_base.h"
#include "plugins/financing/frames/tests/frame_host.h"

namespace loanwell {
namespace {

// A master of financing applications over their details, as the windows set one up.
class BillApplications : public TPBFrameTimeMasterQueryBase {
 public:
  using TPBFrameTimeMasterQueryBase::TPBFrameTimeMasterQueryBase;
  int prepared = 0;

 protected:
  void InitFrame() override {
    TPBFrameTimeMasterQueryBase::InitFrame();
    ++prepared;
    // Kind 0 comes first for each frame, as the preparation it triggers clears the function code
    // that kind 1 sets. Kinds 1 and 2 may follow in either order.
    SetMasterInfo(0, "PBBillFinancingQueryGrid");
    SetMasterInfo(1, "71008");
    SetMasterInfo(2, "仓单融资查询");
    SetSubInfo(0, "PBBillFinancingMoreQueryGrid");
    SetSubInfo(2, "仓单融资明细查询");
    SetSubInfo(1, "71009");
  }
  void LoadDetail(TPBFrameQueryBase* sender) override {
    // Otherwise Add would put the new REQBILL behind the one of the row before.
    PBFrameSub->Params.Clear();
    PBFrameSub->Params.Add("REQBILL=" + platform::Trim(sender->DAMemDataTable.text("REQBILL")));
    PBFrameSub->DoQuery();
  }
};

class MasterFrame : public testing::FrameHost {
 protected:
  MasterFrame() {
    host.host().SetTradeDateTime(platform::EncodeDateTime({2026, 3, 5, 10, 30, 0, 0}));
    window.resize(760, 460);
    frame = TFrameBase::Create<BillApplications>(&window, 0);
    window.show();
    QApplication::processEvents();
  }
  // Clicks the middle of a master cell with the mouse.
  void click(int row, int column) {
    platform::DataGrid& grid = *frame->PBFrameMaster->cxGrid;
    QWidget* viewport = grid.view()->viewport();
    // The cell's rectangle is in the grid's coordinates, while the click goes to the viewport
    // inside it.
    const QPoint at = viewport->mapFrom(&grid, grid.cellRect(row, column).center());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  }
  // How many queries came after the first `start` ones.
  size_t since(size_t start) const { return queries().size() - start; }

  platform::Form window;
  BillApplications* frame;
};

TEST_F(MasterFrame, TheQueryButtonSendsTheDatesAndTheFirstRowsDetailsFollow) {
  // The trade clock runs on from the time it was set to.
  EXPECT_EQ(static_cast<int>(frame->edtEndDate->date()), static_cast<int>(platform::EncodeDateTime({2026, 3, 5})));
  frame->edtBeginDate->SetDate(platform::EncodeDateTime({2026, 3, 1}));
  frame->PBFrameMaster->btnQuery->click();

  // Three master rows arrive but only the first one's details are asked for, and only after the
  // master's answer.
  EXPECT_EQ(queries(), (std::vector<std::string>{"71008: BEGINDATE=20260301 ENDDATE=20260305",
                                                 "71009: REQBILL=RZ20260301"}));
  EXPECT_EQ(frame->PBFrameMaster->RecordCount(), 3);
  EXPECT_EQ(frame->PBFrameSub->RecordCount(), 3);
  EXPECT_EQ(frame->PBFrameSub->cxGrid->columns().front().caption, "申请编号");
  EXPECT_EQ(statusBar.texts, (std::vector<std::string>{"仓单融资查询:共查询到3条记录", "仓单融资明细查询:共查询到3条记录"}));
  EXPECT_FALSE(frame->PBFrameMaster->btnExport->isVisible());
  EXPECT_FALSE(frame->PBFrameSub->KxContainerTool->isVisible());
  EXPECT_EQ(frame->PBFrameMaster->btnQuery->x(), 328);
  platform::testing::writeSnapshot(platform::testing::render(window), "master_frame");
}

TEST_F(MasterFrame, TheDetailFollowsTheMastersRowOnceAClick) {
  frame->QueryByDates();
  size_t start = queries().size();
  frame->PBFrameMaster->cxGrid->setCurrentRow(2);
  EXPECT_EQ(queries().back(), "71009: REQBILL=RZ20260303");

  // A click that moves the row loads once; a click on the current row loads again.
  start = queries().size();
  click(1, 0);
  EXPECT_EQ(since(start), 1u);
  EXPECT_EQ(queries().back(), "71009: REQBILL=RZ20260302");
  // Another column of the same row: the count since `start` goes from 1 to 2.
  click(1, 2);
  EXPECT_EQ(since(start), 2u);
}

TEST_F(MasterFrame, EnterInTheEndDateQueriesTheMaster) {
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(frame->edtEndDate, &enter);
  // The begin date was not touched, so both ends are the trade date.
  EXPECT_EQ(queries(), (std::vector<std::string>{"71008: BEGINDATE=20260305 ENDDATE=20260305",
                                                 "71009: REQBILL=RZ20260301"}));
}

TEST_F(MasterFrame, AFailedMasterQueryEmptiesMasterAndDetailAndLoadsNoDetails) {
  frame->QueryByDates();
  middleware.refuseQueries("查询超时");
  const size_t start = queries().size();
  frame->PBFrameMaster->btnQuery->click();
  // The one query is the refused master's own. A query frame by itself keeps its rows on a
  // refusal; here both grids are emptied, so no old details stand below a master without an
  // answer.
  EXPECT_EQ(since(start), 1u);
  EXPECT_EQ(host.dialogs.messages(platform::DialogKind::Warning), (std::vector<std::string>{"查询超时"}));
  EXPECT_TRUE(frame->PBFrameMaster->IsEmpty());
  EXPECT_TRUE(frame->PBFrameSub->IsEmpty());
  EXPECT_EQ(frame->PBFrameMaster->cxGrid->rowCount(), 0);
  EXPECT_EQ(frame->PBFrameSub->cxGrid->rowCount(), 0);
}

TEST_F(MasterFrame, AFrameIsPreparedOnce) {
  EXPECT_EQ(frame->prepared, 1);
  const TFormatCxGridBase* builder = frame->PBFrameMaster->GridBuilder();
  // Kind 0 on a prepared frame only changes the grid id. The same builder, and a function code
  // that is still 71008 at the end, show that InitFrame did not run again.
  frame->SetMasterInfo(0, "PBBillFinancingApplyGrid");
  EXPECT_EQ(frame->PBFrameMaster->GridBuilder(), builder);
  EXPECT_EQ(frame->PBFrameMaster->GridID(), "PBBillFinancingApplyGrid");
  // A kind outside 0 to 2 leaves the function code as it was.
  frame->SetMasterInfo(7, "nothing");
  EXPECT_EQ(frame->PBFrameMaster->FunctionCode, "71008");
}

}  // namespace
}  // namespace loanwell
