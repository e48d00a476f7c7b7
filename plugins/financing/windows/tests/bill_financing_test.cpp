#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "platform/core/date_time.h"
#include "plugins/financing/windows/bill/bill_financing_apply_dialog.h"
#include "plugins/financing/windows/bill/bill_financing_apply_window.h"
#include "plugins/financing/windows/tests/window_host.h"

namespace loanwell {
namespace {

using platform::DialogKind;

struct TickedRow {
  int check;
  const char* kind;
  double num;
  const char* bill;
};

// A list of receipts as 71001 brings it.
platform::DataSet receipts(std::initializer_list<TickedRow> rows) {
  platform::DataSet table;
  table.addFieldDef("CHECK", platform::FieldType::Integer);
  table.addFieldDef("WAREKINDID", platform::FieldType::String, 30);
  table.addFieldDef("NUM", platform::FieldType::Float);
  table.addFieldDef("SOURCEBILLID", platform::FieldType::String, 30);
  table.addFieldDef("WARENAME", platform::FieldType::String, 30);
  table.createDataSet();
  for (const TickedRow& row : rows) {
    table.append();
    table.setText("CHECK", std::to_string(row.check));
    table.setText("WAREKINDID", row.kind);
    table.setText("NUM", platform::FloatToStr(row.num));
    table.setText("SOURCEBILLID", row.bill);
    table.setText("WARENAME", std::string("品种") + row.kind);
    table.post();
  }
  return table;
}

// The frame under test is a widget, so even without a window the tests need a GUI application.
class CollectTicked : public ::testing::Test, public platform::testing::WithGuiApplication {};

// In the first case the unticked CU row counts for nothing, " rb " and "RB" are one kind once
// trimmed and compared without case, and 2 + 3.5 gives 5.5. The first ticked row's spelling is the
// one kept. With two kinds the answer is false and only what was gathered before the second kind
// remains.
TEST_F(CollectTicked, GathersTickedReceiptsOfOneWareKind) {
  const struct {
    const char* name;
    std::initializer_list<TickedRow> rows;
    bool answer;
    const char* kind;
    const char* bills;
    double quantity;
  } cases[] = {
      {"one kind in any letter case, quotes doubled",
       {{1, " rb ", 2, " A1 "}, {0, "CU", 3, "X9"}, {1, "RB", 3.5, "B'2"}}, true, "rb", "'A1','B''2',", 5.5},
      {"two kinds", {{1, "RB", 2, "A1"}, {1, "CU", 3, "B2"}}, false, "RB", "'A1',", 2},
      {"nothing ticked", {{0, "RB", 2, "A1"}}, false, "", "", 0},
      {"no quantity ticked", {{1, "RB", 0, "A1"}}, false, "RB", "'A1',", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRZBillFinancingNoApply frame;
    frame.DAMemDataTable.copyFrom(receipts(c.rows));
    // The cursor starts on the last record, so the result is right only if the gathering begins at
    // the first one, and the check below shows that the cursor is put back.
    frame.DAMemDataTable.setRecNo(frame.DAMemDataTable.recordCount());
    EXPECT_EQ(frame.CollectTicked(), c.answer);
    EXPECT_EQ(frame.SelectedWareKind(), c.kind);
    EXPECT_EQ(frame.SelectedBills(), c.bills);
    EXPECT_EQ(frame.SelectedQuantity(), c.quantity);
    EXPECT_EQ(frame.DAMemDataTable.recNo(), frame.DAMemDataTable.recordCount());
    EXPECT_FALSE(frame.DAMemDataTable.controlsDisabled());
  }
}

// Opens the window with JQ as the active trade type. The list is not queried here, so each test
// decides when 71001 is first asked.
class BillFinancing : public testing::WindowHost {
 protected:
  BillFinancing() {
    host.host().SetParam("ActiveTradeTypeID", "JQ");
    window = TfrmBase::Create<TfrmRZBillFinancingApply>(nullptr);
    list = window->BillFinancingNoApply;
    window->resize(900, 560);
    window->show();
    QApplication::processEvents();
  }
  // Rows count from 0 but record numbers from 1, hence row + 1. The cursor stays on the ticked
  // record.
  void tick(int row) {
    list->DAMemDataTable.setRecNo(row + 1);
    list->DAMemDataTable.edit();
    list->DAMemDataTable.setText("CHECK", "1");
    list->DAMemDataTable.post();
  }
  // Queries the list, ticks rows 0 and 8 (both 螺纹钢, 5 each) and leaves
  // the focus on row 1 (电解铜).
  void tickTwoReceipts() {
    list->btnQuery->click();
    tick(0);
    tick(8);
    list->cxGrid->setCurrentRow(1);
  }

  std::unique_ptr<TfrmRZBillFinancingApply> window;
  // Points into the window, which owns the frame; valid as long as the window is.
  TRZBillFinancingNoApply* list;
};

// The trade type is read at each query, not once at the start: JQ is asked for as 2, and after the
// change "hg", in lower case, as 5.
TEST_F(BillFinancing, TheWindowShowsItsTwoPagesAndTheListAsksForTheActiveTradeType) {
  EXPECT_EQ(window->Page->currentIndex(), 0);
  EXPECT_EQ(window->Page->tabText(0), "未申请");
  EXPECT_EQ(window->Page->tabText(1), "已申请");
  EXPECT_EQ(window->BillFinancingApply->PBFrameMaster->GridID(), "PBBillFinancingApplyGrid");
  list->btnQuery->click();
  host.host().SetParam("ActiveTradeTypeID", "hg");
  list->btnQuery->click();
  EXPECT_EQ(queries(), (std::vector<std::string>{"71001: TRADETYPE=2", "71001: TRADETYPE=5"}));
  EXPECT_EQ(list->RecordCount(), 10);
}

// An empty reply to an accepted application gives the standard success message, while a reply with
// text is shown as it is. Either way the list is queried once more.
TEST_F(BillFinancing, ApplyingSendsTheTickedReceiptsAndQueriesTheListAgain) {
  const struct {
    const char* reply;
    const char* shown;
  } cases[] = {{"", "仓单融资申请提交成功!"}, {"已受理,编号RZ001", "已受理,编号RZ001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    host.dialogs.clear();
    middleware.answerApplications(true, c.reply);
    tickTwoReceipts();
    // Counted after tickTwoReceipts, which queries the list itself; only the query after the
    // application may add to it.
    const size_t listed = queriesOf("71001");
    std::vector<std::string> shown;
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmPBBillFinancingApplyDialog&>(form);
      for (const TKxLabelGrid* row : {dialog.lblWareID, dialog.lblNum, dialog.lblNewPrice, dialog.lblMoney,
                                      dialog.lblTax, dialog.lblSQMoney})
        shown.push_back(row->GetValue());
      // The amount's edit starts at the largest loan: 10 × 3850 is 38500, of which 70% is 26950,
      // cut to 20000 in whole ten thousands.
      shown.push_back(platform::FloatToStr(dialog.edtMoney->GetValue()));
      EXPECT_TRUE(dialog.btnOk->isEnabled());
      platform::testing::writeSnapshot(platform::testing::render(dialog), "bill_apply_dialog");
      dialog.btnOk->click();
      return form.modalResult();
    });
    platform::testing::writeSnapshot(platform::testing::render(*window), "bill_financing_window");
    list->btnApply->click();
    // The ware of the ticked receipts, though the focus is on 电解铜.
    EXPECT_EQ(shown, (std::vector<std::string>{"螺纹钢", "10", "3850", "38500.00", "70.00 %", "20000", "20000"}));
    // JQ goes out as A here, though the list asks for it as 2. The bills are sent without the
    // comma that SelectedBills leaves at the end.
    EXPECT_EQ(applications("RZ_CDFinancingApply").back(),
              "FIRMID=trader1 PRICE=3850 NUM=10 WAREKINDID=RB SOURCEBILLID='CD20260101','CD20260109' "
              "ApplyMoney=20000 TRADETYPE=A");
    EXPECT_EQ(host.dialogs.messages(DialogKind::Question),
              (std::vector<std::string>{"确认提交<RED>仓单融资申请</C>吗?"}));
    EXPECT_EQ(host.dialogs.messages(DialogKind::Info), (std::vector<std::string>{c.shown}));
    EXPECT_EQ(queriesOf("71001"), listed + 1);
  }
}

// A refusal leaves the modal result at mrNone, which keeps the dialog open for another try; the
// list keeps its rows because nothing was accepted.
TEST_F(BillFinancing, ARefusalIsShownTheDialogStaysAndNothingIsQueriedAgain) {
  middleware.answerApplications(false, "可用额度不足");
  tickTwoReceipts();
  const size_t listed = queriesOf("71001");
  // Starts at a value that isn't mrNone, so that the check below fails if the dialog never ran.
  int resultAfterOk = -1;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& dialog = dynamic_cast<TfrmPBBillFinancingApplyDialog&>(form);
    dialog.btnOk->click();
    resultAfterOk = form.modalResult();
    // The dialog is still open after the refusal, so the callback has to close it itself.
    dialog.btnCancel->click();
    return form.modalResult();
  });
  list->btnApply->click();
  EXPECT_EQ(resultAfterOk, platform::mrNone);
  EXPECT_EQ(applications("RZ_CDFinancingApply").size(), 1u);
  EXPECT_EQ(host.dialogs.messages(DialogKind::Warning),
            (std::vector<std::string>{"仓单融资申请提交失败!原因:<BR><RED>可用额度不足</C>"}));
  EXPECT_EQ(queriesOf("71001"), listed);
}

// The amount must be above 0 and at most the largest loan of 20000: 20000 itself and 0.01 are
// sent, while 20000.01 is stopped in the dialog with a warning and no application leaves.
TEST_F(BillFinancing, AmountsOfNothingOrAboveTheLargestLoanAreRefusedBeforeSending) {
  const struct {
    double amount;
    const char* warning;  // none: sent
  } cases[] = {
      {0, "申请金额必须大于<RED>0</C>!"},
      {-5, "申请金额必须大于<RED>0</C>!"},
      {20000.01, "申请金额不能超过最大可融资金额<RED>20000</C>!"},
      {20000, nullptr},
      {0.01, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    tickTwoReceipts();  // an accepted application queried the list again
    host.dialogs.clear();
    // Applications pile up over the cases, so each case compares with the count before it.
    const size_t sent = applications("RZ_CDFinancingApply").size();
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmPBBillFinancingApplyDialog&>(form);
      dialog.edtMoney->SetValue(c.amount);
      dialog.btnOk->click();
      return form.modalResult();
    });
    list->btnApply->click();
    EXPECT_EQ(host.dialogs.messages(DialogKind::Warning),
              c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    EXPECT_EQ(applications("RZ_CDFinancingApply").size(), sent + (c.warning ? 0 : 1));
  }
}

// The check on the ticked rows comes before the dialog is made. Nothing ticked and two kinds
// ticked give the same warning, hence two equal messages at the end.
TEST_F(BillFinancing, MixedOrNoTickedWaresAreRefusedWithoutADialog) {
  list->btnQuery->click();
  int dialogs = 0;
  // Counts the dialogs and cancels them, so that one opened by mistake fails the test instead of
  // blocking it.
  platform::ScopedModalRunner runner([&](platform::Form&) { return ++dialogs, platform::mrCancel; });
  list->btnApply->click();  // nothing ticked
  tick(0);
  tick(1);
  list->btnApply->click();  // 螺纹钢 and 电解铜
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(host.dialogs.messages(DialogKind::Warning),
            (std::vector<std::string>(2, "请勾选<RED>同一品种</C>的仓单!")));
}

// A failed price or ratio doesn't keep the dialog from opening: its field stays empty, the heading
// names what failed and nothing can be submitted. With the unknown kind only 71014 fails, so the
// ratio still shows 70.00 %.
TEST_F(BillFinancing, WithoutAGuidePriceOrRatioTheDialogCannotSubmitAndTheHeadingNamesWhatFailed) {
  // Changes the record under the cursor, so it must run after tick(0) has put the cursor on the
  // ticked receipt.
  const auto noPriceForTheKind = [&] {
    list->DAMemDataTable.edit();
    list->DAMemDataTable.setText("WAREKINDID", "ZZ");  // a kind the middleware has no price for
    list->DAMemDataTable.post();
  };
  const struct {
    const char* name;
    std::function<void()> fail;
    const char* ratio;
    const char* reason;
    const char* logged;  // the codes whose failure is logged
  } cases[] = {
      {"no price", noPriceForTheKind, "70.00 %", "市场指导价查询失败,不能申请", "71014"},
      {"both refused", [&] { middleware.refuseQueries("系统维护中"); }, "", "市场指导价、融资比率查询失败,不能申请",
       "71014 71015"},
      {"both no dataset", [&] { middleware.serveFinancingData(false); }, "", "市场指导价、融资比率查询失败,不能申请",
       "71014 71015"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list->btnQuery->click();
    tick(0);
    // The failure is set only now because refused queries would also keep the list above from
    // loading.
    c.fail();
    host.dialogs.clear();
    // The log grows over the cases; only what is written after this point belongs to the case.
    const size_t logged = pluginLog().size();
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmPBBillFinancingApplyDialog&>(form);
      EXPECT_EQ(dialog.lblNewPrice->GetValue(), "");
      EXPECT_EQ(dialog.lblTax->GetValue(), c.ratio);
      // An empty ratio begins with the terminating zero, which counts as false, so both cases
      // without a ratio write the same snapshot.
      platform::testing::writeSnapshot(platform::testing::render(dialog),
                                       c.ratio[0] ? "bill_apply_dialog_without_price" : "bill_apply_dialog_both_failed");
      expectNoSubmit(dialog, c.reason, *dialog.edtMoney);
      return platform::mrCancel;
    });
    list->btnApply->click();
    // Queries must be answered again before the next case loads its list.
    middleware.refuseQueries("");
    middleware.serveFinancingData(true);
    EXPECT_TRUE(applications("RZ_CDFinancingApply").empty());
    // The reason stands in the dialog's heading, so no message box may have come up.
    EXPECT_TRUE(host.dialogs.requests().empty());
    const std::string log = pluginLog().substr(logged);
    // Checks both ways: a code named in logged must appear in the log, and one not named there
    // must not.
    for (const char* code : {"71014", "71015"})
      EXPECT_EQ(log.find(std::string("查询[") + code + "]失败,原因:") != std::string::npos,
                std::string(c.logged).find(code) != std::string::npos)
          << code;
  }
}

// Each master query is followed by a detail query for its current application. An empty number is
// still sent as "REQBILL=", and the blanks around the second number are trimmed before it is sent.
TEST_F(BillFinancing, TheAppliedPageAsksForTheDatesAndTheApplicationNumber) {
  TRZBillFinancingApply& applied = *window->BillFinancingApply;
  window->Page->setCurrentIndex(1);
  applied.edtBeginDate->SetDate(platform::EncodeDateTime({2026, 3, 1}));
  applied.edtEndDate->SetDate(platform::EncodeDateTime({2026, 3, 5}));
  applied.PBFrameMaster->btnQuery->click();
  applied.edtBillNo->setText(" RZ20260302 ");
  applied.PBFrameMaster->btnQuery->click();
  EXPECT_EQ(queries(), (std::vector<std::string>{"71008: BEGINDATE=20260301 ENDDATE=20260305 REQBILL=",
                                                 "71009: REQBILL=RZ20260301",
                                                 "71008: BEGINDATE=20260301 ENDDATE=20260305 REQBILL=RZ20260302",
                                                 "71009: REQBILL=RZ20260302"}));
  EXPECT_EQ(applied.PBFrameMaster->RecordCount(), 1);
  platform::testing::writeSnapshot(platform::testing::render(*window), "bill_financing_applied");
}

}  // namespace
}  // namespace loanwell
