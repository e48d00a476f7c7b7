#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "platform/core/date_time.h"

#include "plugins/financing/windows/contract/pack_financing_apply_window.h"
#include "plugins/financing/windows/contract/pact_financing_apply_dialog.h"
#include "plugins/financing/windows/tests/window_host.h"

namespace loanwell {
namespace {

using platform::DialogKind;

// Opens the window and loads the contracts, which leaves the cursor on the first one, SE202601.
// The contracts pointer belongs to the window and must not outlive it.
class ContractFinancing : public testing::WindowHost {
 protected:
  ContractFinancing() {
    window = TfrmBase::Create<TfrmRZPackFinancingApply>(nullptr);
    contracts = window->PackFinancingNoApply;
    window->resize(900, 560);
    window->show();
    QApplication::processEvents();
    contracts->PBFrameMaster->btnQuery->click();
  }

  std::unique_ptr<TfrmRZPackFinancingApply> window;
  TRZPackFinancingNoApply* contracts;
};

// Moving to row 1 asks for the receipts anew, by the date, number and trade type of that contract.
// The first 71007 comes from the fixture's query.
TEST_F(ContractFinancing, TheReceiptsOfTheCurrentContractAreAskedForByItsDateNumberAndTradeType) {
  contracts->PBFrameMaster->cxGrid->setCurrentRow(1);
  EXPECT_EQ(queries(), (std::vector<std::string>{"71005:", "71007: SETDATE=2026-03-01 SETNO=SE202601 TRADETYPE=A",
                                                 "71007: SETDATE=2026-03-02 SETNO=SE202602 TRADETYPE=B"}));
  EXPECT_EQ(window->PackFinancingApply->PBFrameMaster->GridID(), "PBPactFinancingApplyGrid");
  platform::testing::writeSnapshot(platform::testing::render(*window), "contract_financing_window");
}

// The list filtered to 即期 hides the current contract (SE202606, 竞价): the
// cursor moves to the first contract shown, which the details and the apply
// dialog are of; with no contract shown the apply refuses as on an empty list.
TEST_F(ContractFinancing, AFilterThatHidesTheCurrentContractMovesTheApplyToTheFirstShown) {
  platform::DataGrid& list = *contracts->PBFrameMaster->cxGrid;
  // Row 5 is the sixth contract; the filter below hides it, so the cursor can't stay there.
  list.setCurrentRow(5);
  ASSERT_EQ(contracts->PBFrameMaster->DAMemDataTable.text("SETNO"), "SE202606");
  const int tradeType = list.columnOfField("TRADETYPE");
  list.setColumnFilter(tradeType, {"即期"});
  ASSERT_EQ(list.rowCount(), 4);
  EXPECT_EQ(queries().back(), "71007: SETDATE=2026-03-01 SETNO=SE202601 TRADETYPE=A");
  std::vector<std::string> applied;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    applied.push_back(dynamic_cast<TfrmPBPactFinancingApplyDialog&>(form).lblSetNo->GetValue());
    // Cancelled, as only the contract the dialog was opened for matters here.
    return platform::mrCancel;
  });
  contracts->btnApply->click();
  EXPECT_EQ(applied, (std::vector<std::string>{"SE202601"}));

  // No contract has this trade type, so the list shows no row, though the table still holds its
  // records.
  list.setColumnFilter(tradeType, {"不存在"});
  ASSERT_EQ(list.rowCount(), 0);
  contracts->btnApply->click();
  EXPECT_EQ(applied.size(), 1u) << "no dialog for a contract no one sees";
  EXPECT_EQ(contracts->PBFrameSub->cxGrid->rowCount(), 0) << "nor its receipts";
}

// An accepted application queries the contracts again, a refused one doesn't. An empty reply to an
// accepted one gives the standard success message.
TEST_F(ContractFinancing, TheDialogOffersTheLoanFromThePaymentAndSendsTheApplication) {
  const struct {
    bool accept;
    const char* reply;
    DialogKind kind;
    const char* shown;
    int requeried;
  } cases[] = {
      {true, "", DialogKind::Info, "合同融资申请提交成功!", 1},
      {false, "合同已过期", DialogKind::Warning, "合同融资申请提交失败!原因:<BR><RED>合同已过期</C>", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    host.dialogs.clear();
    middleware.answerApplications(c.accept, c.reply);
    const size_t listed = queriesOf("71005");
    std::vector<std::string> shown;
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmPBPactFinancingApplyDialog&>(form);
      for (const TKxLabelGrid* row :
           {dialog.lblSetDate, dialog.lblWareID, dialog.lblPrice, dialog.lblLLMoney, dialog.lblNum, dialog.lblSetNo,
            dialog.lblLLRZMoney, dialog.lblTax, dialog.lblBailMoney, dialog.lblZYMoney})
        shown.push_back(row->GetValue());
      platform::testing::writeSnapshot(platform::testing::render(dialog), "contract_apply_dialog");
      dialog.btnOk->click();
      // After a refusal the modal result is still 0 and the dialog would stay open; mrCancel ends
      // it so that the test can go on.
      return form.modalResult() ? form.modalResult() : platform::mrCancel;
    });
    contracts->btnApply->click();
    // 19250 × 70% is 13475, cut to 10000; the own funds are what is left of the payment.
    EXPECT_EQ(shown, (std::vector<std::string>{"2026-03-01", "W101", "3850", "19250", "5", "SE202601", "10000",
                                               "70.00 %", "3850", "9250"}));
    EXPECT_EQ(applications("RZ_ContFinancingApply").back(),
              "FIRMID=trader1 TRADETYPE=A SETDATE=2026-03-01 SETNO=SE202601 ApplyMoney=10000");
    EXPECT_EQ(host.dialogs.messages(c.kind), (std::vector<std::string>{c.shown}));
    EXPECT_EQ(queriesOf("71005"), listed + c.requeried);
  }
}

// Whether the ratio's query is refused, raises an exception or brings no dataset, the dialog opens
// with the ratio and the loan empty, names the failure in its heading and can't submit. The log
// keeps the cause where there is one.
TEST_F(ContractFinancing, WithoutARatioTheDialogCannotSubmitAndSaysWhy) {
  const struct {
    const char* name;
    std::function<void()> failRatio;
    const char* logged;  // why, after "查询[71015]失败,原因:"
  } cases[] = {
      {"refused", [&] { middleware.refuseQueries("系统维护中"); }, "业务中间件拒绝:系统维护中"},
      {"raised", [&] { middleware.push(testbed::Script::exception("EROServerException", "数据库不可用")); },
       "数据库不可用"},
      {"no dataset", [&] { middleware.serveFinancingData(false); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.dialogs.clear();
    // The contracts were loaded by the fixture, so the failure meets only the query the dialog
    // makes.
    c.failRatio();
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmPBPactFinancingApplyDialog&>(form);
      EXPECT_EQ(dialog.lblTax->GetValue(), "");
      EXPECT_EQ(dialog.lblLLRZMoney->GetValue(), "");
      // The case name serves as the end of the snapshot's name; "no dataset", the only one
      // starting with n, gets an underscore for its blank.
      platform::testing::writeSnapshot(platform::testing::render(dialog),
                                       std::string("contract_apply_dialog_ratio_") + (c.name[0] == 'n' ? "no_dataset" : c.name));
      expectNoSubmit(dialog, "融资比率查询失败,不能申请", *dialog.edtMoney);
      return platform::mrCancel;
    });
    contracts->btnApply->click();
    // Both switches are put back whichever case ran, so that the next one fails only in its own
    // way.
    middleware.refuseQueries("");
    middleware.serveFinancingData(true);
    EXPECT_TRUE(applications("RZ_ContFinancingApply").empty());
    EXPECT_TRUE(host.dialogs.requests().empty());
    EXPECT_THAT(pluginLog(), ::testing::HasSubstr(std::string("查询[71015]失败,原因:") + c.logged));
  }
}

// The details follow the application the master stands on, not the number typed: with no number
// asked for they are those of RZ20260301, the first one listed.
TEST_F(ContractFinancing, TheAppliedPageAsksForTheDatesAndTheApplicationNumber) {
  TRZPackFinancingApply& applied = *window->PackFinancingApply;
  // The fixture has already queried the first page; those entries are cut off below so that only
  // this page's are compared.
  const size_t firstPage = queries().size();
  window->Page->setCurrentIndex(1);
  EXPECT_EQ(window->Page->tabText(1), "已申请");
  applied.edtBeginDate->SetDate(platform::EncodeDateTime({2026, 3, 1}));
  applied.edtEndDate->SetDate(platform::EncodeDateTime({2026, 3, 5}));
  applied.PBFrameMaster->btnQuery->click();
  applied.edtBillNo->setText(" HT20260302 ");
  applied.PBFrameMaster->btnQuery->click();
  const std::vector<std::string> all = queries();
  const std::vector<std::string> asked(all.begin() + static_cast<std::ptrdiff_t>(firstPage), all.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"71010: BEGINDATE=20260301 ENDDATE=20260305 REQBILL=",
                                             "71011: REQBILL=RZ20260301",
                                             "71010: BEGINDATE=20260301 ENDDATE=20260305 REQBILL=HT20260302",
                                             "71011: REQBILL=HT20260302"}));
  EXPECT_EQ(applied.PBFrameMaster->RecordCount(), 1);
  EXPECT_GT(applied.PBFrameSub->RecordCount(), 0);
  platform::testing::writeSnapshot(platform::testing::render(*window), "contract_financing_applied");
}

}  // namespace
}  // namespace loanwell
