/*
 * Drives a window derived from TfrmPBTimeMasterQueryBase and checks which requests leave it and
 * how often details load. The fixture sets the host's trade date, then creates and shows the
 * window; the tests click the master's query button or move its current row. The strings from
 * queries() show function code, dates and order, while detailQueries counts the detail loads.
 */
#include "plugins/financing/forms/pb_form_time_master_query_base.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "controls/date_edit.h"
#include "platform/core/date_time.h"
#include "platform/core/trim.h"
#include "plugins/financing/frames/tests/frame_host.h"

namespace loanwell {
namespace {

// The financing account window as its windows set one up: accounts over their movements.
class AccountWindow : public TfrmPBTimeMasterQueryBase {
 public:
  int detailQueries = 0;
  bool detailOnButton = false;

 protected:
  void InitForm() override {
    TfrmPBTimeMasterQueryBase::InitForm();
    SetMasterInfo(0, "PBFinancingMoneyGrid");
    SetMasterInfo(1, "71012");
    SetMasterInfo(2, "融资账户查询");
    SetSubInfo(0, "PBFinancingCashgateGrid");
    SetSubInfo(2, "融资账户出入明细查询");
    SetSubInfo(1, "71013");
  }
  void PBFrameMasterbtnQueryClick() override {
    TfrmPBTimeMasterQueryBase::PBFrameMasterbtnQueryClick();
    // Runs after the base has queried the master, so the click yields 71012 first and 71013
    // second.
    if (detailOnButton) PBFrameSub->DoQuery();
  }
  // Counts instead of querying, so a detail load adds nothing to queries().
  void LoadDetail() override { ++detailQueries; }
};

class MasterQueryForm : public testing::FrameHost {
 protected:
  MasterQueryForm() {
    // Must come before Create: the window's dates are expected to open on this day.
    host.host().SetTradeDateTime(platform::EncodeDateTime({2026, 3, 9, 14, 0, 0, 0}));
    window = TfrmBase::Create<AccountWindow>();
    window->resize(760, 480);
    window->show();
    QApplication::processEvents();
  }

  std::unique_ptr<AccountWindow> window;
};

TEST_F(MasterQueryForm, OpensOnTheTradeDateWithEmptyGridsAndSendsItsDates) {
  EXPECT_EQ(platform::Trim(window->edtBeginDate->text().toStdString()), "2026-03-09");
  EXPECT_EQ(platform::Trim(window->edtEndDate->text().toStdString()), "2026-03-09");
  EXPECT_EQ(window->PBFrameMaster->cxGrid->rowCount(), 0);
  EXPECT_EQ(window->PBFrameSub->cxGrid->rowCount(), 0);
  EXPECT_EQ(window->PBFrameSub->cxGrid->columns().front().caption, "发生日期");
  EXPECT_TRUE(window->pnlDummyTitle->isHidden());

  // Just the begin date moves, so the expected request pairs 20260201 with the untouched 20260309.
  window->edtBeginDate->SetDate(platform::EncodeDateTime({2026, 2, 1}));
  window->PBFrameMaster->btnQuery->click();
  EXPECT_EQ(queries(), (std::vector<std::string>{"71012: BEGINDATE=20260201 ENDDATE=20260309"}));
  // The master's first row is current: its details load once.
  EXPECT_EQ(window->detailQueries, 1);
  // Needs a query result of two rows or more; the row change alone must raise the count from 1 to
  // 2.
  window->PBFrameMaster->cxGrid->setCurrentRow(1);
  EXPECT_EQ(window->detailQueries, 2);
  platform::testing::writeSnapshot(platform::testing::render(*window), "master_query_window");
}

TEST_F(MasterQueryForm, TheQueryButtonMayDoMoreThanEnterInTheEndDate) {
  window->detailOnButton = true;
  window->PBFrameMaster->btnQuery->click();
  EXPECT_EQ(queries(), (std::vector<std::string>{"71012: BEGINDATE=20260309 ENDDATE=20260309", "71013:"}));
  // This path does not go through the button's override, so the last request stays 71012 although
  // detailOnButton is still set.
  window->QueryByDates();
  EXPECT_EQ(queries().back(), "71012: BEGINDATE=20260309 ENDDATE=20260309");
}

}  // namespace
}  // namespace loanwell
